#!/usr/bin/env python3
"""Fails when a library folder includes a header it must not know.

Every #include "..." of every source of a library folder is mapped to the
folder that owns the header (by bare file name, as the sources write them);
every #include <Q...> to the Qt module that holds it. A folder may include
its own headers, those of the folders it depends on (directly or through
them) and the Qt modules it links. Headers owned by no folder (generated
ones, system headers written in quotes) are not checked.

usage: check_includes.py SOURCE_ROOT [--qt-include DIR]
"""
import argparse
import os
import re
import sys

# The dependency table, lowest first: folder -> (folders it links, Qt modules
# it links itself). Keep it in step with the libraries of CMakeLists.txt.
RULES = {
    'platform/formcore': ([], ['QtCore']),
    'platform/formnet': ([], ['QtCore', 'QtNetwork']),
    'platform/formwidgets': (['platform/formcore'], ['QtGui', 'QtWidgets']),
    'platform/fedreturn': (['platform/formcore'], []),
    'platform/auxforms': (['platform/fedreturn'], []),
    'platform/provplugins': (['platform/fedreturn'], []),
    'platform/printengine': (['platform/formcore'], []),
    'model': (['platform/auxforms', 'platform/fedreturn'], []),
    'shell/core': (['model'], ['QtSql']),
    'shell': (['shell/core', 'platform/formwidgets', 'platform/formnet'], ['QtGui', 'QtWidgets']),
    'validation': (['model'], []),
    'filing': (['validation', 'shell', 'platform/printengine'], []),
    'cradata': (['model', 'shell'], []),
    'returnwindow': (['shell', 'validation', 'filing', 'cradata'], []),
    'app': (['shell/core'], []),
    'app/window': (['shell', 'returnwindow'], []),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = ('.h', '.hpp', '.cpp', '.cc')


def closure(folder):
    """The folders and Qt modules folder may use, itself included."""
    folders, modules, todo = set(), set(), [folder]
    while todo:
        f = todo.pop()
        if f in folders:
            continue
        folders.add(f)
        deps, qt = RULES[f]
        modules.update(qt)
        todo.extend(deps)
    return folders, modules


def sources(root, folder):
    """The sources of folder, less those of a subfolder with a rule of its own."""
    base = os.path.join(root, folder)
    for dirpath, dirs, files in os.walk(base):
        rel = os.path.relpath(dirpath, root)
        dirs[:] = [d for d in sorted(dirs) if os.path.join(rel, d) not in RULES]
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.join(dirpath, name)


def qt_modules(qt_include):
    """Class header name -> Qt module, for the modules the table names."""
    owner = {}
    if not qt_include:
        return owner
    for module in sorted({m for _, qt in RULES.values() for m in qt}):
        path = os.path.join(qt_include, module)
        if not os.path.isdir(path):
            continue
        for name in os.listdir(path):
            if name.startswith('Q') and '.' not in name:
                owner.setdefault(name, module)
    return owner


def check(root, qt_include):
    owner = {}
    for folder in RULES:
        for path in sources(root, folder):
            if path.endswith(('.h', '.hpp')):
                owner.setdefault(os.path.basename(path), set()).add(folder)
    qt_owner = qt_modules(qt_include)
    faults = []
    for folder in RULES:
        allowed, modules = closure(folder)
        for path in sources(root, folder):
            rel = os.path.relpath(path, root)
            with open(path, encoding='utf-8', errors='replace') as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, name = m.groups()
                    if kind == '"':
                        if '/' in name:
                            faults.append(f'{rel}:{number}: "{name}": includes are written by bare file name')
                            name = os.path.basename(name)
                        owners = owner.get(name)
                        if owners and not owners & allowed:
                            faults.append(f'{rel}:{number}: "{name}" belongs to {", ".join(sorted(owners))}, '
                                          f'which {folder} does not link')
                    else:
                        module = qt_owner.get(name.split('/')[-1]) if not name.startswith('Qt') else \
                            name.split('/')[0]
                        if module in qt_owner.values() and module not in modules and module != 'QtCore':
                            faults.append(f'{rel}:{number}: <{name}> is in {module}, which {folder} does not link')
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('root')
    parser.add_argument('--qt-include', default='')
    args = parser.parse_args()
    faults = check(args.root, args.qt_include)
    for fault in faults:
        print(fault)
    if faults:
        print(f'{len(faults)} forbidden include(s)')
        return 1
    print('includes follow the dependency table')
    return 0


if __name__ == '__main__':
    sys.exit(main())
