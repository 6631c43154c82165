/*
 * Turns a family's return into XML and saves it beside the return file. write() takes the bytes
 * from text(), which starts with the taxpayer and adds the spouse for a coupled return.
 * writePerson walks that person's forms and then the slips, and writeObject puts out one element
 * for each with its filled lines inside. All of them share one QXmlStreamWriter, so the order of
 * the calls is the order of the document.
 */
#include "PrintDescription.h"

#include "CBaseField.h"
#include "CFamilyTaxData.h"
#include "CFieldList.h"
#include "CTaxData_Form.h"
#include "IndividualTaxData.h"
#include "TaxDataItems.h"

#include <QLocale>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

QString valueText(const CBaseField *f)
{
    // An empty result tells writeObject to leave the line out; null fields, empty fields and zero
    // amounts all end up that way.
    if (!f || f->isEmpty())
        return QString();
    if (f->kind() == FK_Float) {
        const double v = f->toVariant().toDouble();
        if (v == 0.0)
            return QString();
        // The locale is fixed so that 1234.5 is written as "1,234.50" whatever the machine's own
        // settings are.
        return QLocale(QLocale::English, QLocale::Canada).toString(v, 'f', 2);
    }
    return f->toText();
}

void writeObject(QXmlStreamWriter &w, const char *element, int type, int id, CTaxData_Form *form)
{
    if (!form)
        return;
    CString title;
    form->GetDisplayName(title);
    w.writeStartElement(QLatin1String(element));
    w.writeAttribute(QStringLiteral("type"), QString::number(type));
    w.writeAttribute(QStringLiteral("id"), QString::number(id));
    w.writeAttribute(QStringLiteral("title"), title);
    QString section;
    for (const FieldDecl &d : form->fieldDecls()) {
        const QString value = valueText(form->fieldOf(d));
        if (value.isEmpty())
            continue;
        const QString heading = QString::fromUtf8(d.section ? d.section : "");
        // This point is reached only for a filled line, so a section without any gets no heading.
        // A line without a section resets the memory: the sequence A, none, A writes heading A
        // twice.
        if (heading != section && !heading.isEmpty()) {
            w.writeEmptyElement(QStringLiteral("section"));
            w.writeAttribute(QStringLiteral("title"), heading);
        }
        section = heading;
        // The attributes must follow at once, since the writer accepts them only until the next
        // element or text.
        w.writeEmptyElement(QStringLiteral("line"));
        w.writeAttribute(QStringLiteral("no"), QString::fromUtf8(d.line ? d.line : ""));
        w.writeAttribute(QStringLiteral("label"), QString::fromUtf8(d.label ? d.label : d.name));
        w.writeAttribute(QStringLiteral("value"), value);
        if (d.flags & FD_Sin)
            w.writeAttribute(QStringLiteral("kind"), QStringLiteral("sin"));
    }
    w.writeEndElement();
}

void writePerson(QXmlStreamWriter &w, const char *role, IndividualTaxData *p)
{
    if (!p)
        return;
    CString name;
    p->getFedStringClaimed(17, name);
    w.writeStartElement(QStringLiteral("person"));
    w.writeAttribute(QStringLiteral("role"), QLatin1String(role));
    w.writeAttribute(QStringLiteral("name"), name.trimmed());
    for (const STRUCT_FORMDATA_ITEM_2004 *item : p->forms())
        writeObject(w, "form", item->type, item->id, item->pForm);
    for (const STRUCT_SLIPDATA_ITEM_2004 *item : p->slips())
        writeObject(w, "slip", item->type, item->id, item->pSlip);
    w.writeEndElement();
}

} // namespace

QString PrintDescription::pathFor(const QString &returnFile)
{
    return returnFile + QStringLiteral(".prn");
}

QByteArray PrintDescription::text(CFamilyTaxData &family)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("printreturn"));
    writePerson(w, "taxpayer", family.getTaxpayer());
    if (family.IsCoupledReturn())
        writePerson(w, "spouse", family.getSpouse());
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

bool PrintDescription::write(CFamilyTaxData &family, const QString &returnFile, QString *error)
{
    QSaveFile f(pathFor(returnFile));
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // The result of write() needs no test here: QSaveFile remembers a write error and commit()
    // then fails, leaving an existing file as it was.
    f.write(text(family));
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}
