#pragma once
// The template filler: request and XML templates (CR LF text resources) with
// placeholders "$$(key)" filled from a key map.
//
// Rules, in the order they apply to each line of the template:
// - A line is the text up to and including its line end ("\r\n" or "\n"); the
//   last line may have none. Line ends are copied byte for byte.
// - "$$(" up to the next ")" on the same line is a placeholder; a "$$(" with no
//   ")" after it on its line is copied as it stands.
// - A key ending in "0" (longer than the "0" alone) is optional: it is filled
//   from the key without that "0" ("$$(givenname0)" takes "givenname"). When the
//   map lacks that key the whole line, line end included, is left out, whatever
//   else the line holds.
// - An optional key that is in the map with an empty value keeps its line: the
//   placeholder becomes the empty text, so the element is written empty. (A
//   caller that wants the line kept without content may also use " ".)
// - A key that is not optional and missing from the map is an error: the result
//   is TEMPLATE_ERR_MISSING_KEY and nothing is written to the output, so a
//   request with a hole in it is never sent.
// - Values are inserted once: a value that itself holds "$$(" is not expanded
//   again. Every placeholder of a repeated key gets the same value.
// - Values are XML-escaped (convertToXMLString) unless the flags hold
//   TEMPLATE_VALUES_ARE_XML (64): then they go in as given, for maps whose
//   values are already XML (blocks built with the XML writers, texts escaped by
//   the caller). Any other flag bit (such as 1) changes nothing.
//
// Results: 0 success, TEMPLATE_ERR_READ (-1) the template cannot be read,
// TEMPLATE_ERR_MISSING_KEY (-2) a non-optional key is missing. On failure the
// output is left without any part of the template (see each function).
#include "CString.h"
#include <map>
#include <string>

// The key map of a filing request or template: ordered, standard-string keys.
typedef std::map<std::string, CString> FilingParamMap;

enum {
    TEMPLATE_OK = 0,
    TEMPLATE_ERR_READ = -1,
    TEMPLATE_ERR_MISSING_KEY = -2,
};

enum {
    TEMPLATE_VALUES_ARE_XML = 64,
};

// Fills the template text into out (appended). On failure nothing is appended.
// missingKey, when given, receives the first missing non-optional key.
int processTemplateText(const QString &templateText, const FilingParamMap &params, QString &out,
                        int flags = 0, std::string *missingKey = nullptr);

// Fills the template file or resource (read as UTF-8) and sets result to the
// filled text as UTF-8; on failure result is emptied.
int processTemplatePartInString(const QString &templatePath, const FilingParamMap &params,
                                std::string &result, int flags = 0);

// The same, appending the filled text to out; on failure nothing is appended.
int processTemplatePart(const QString &templatePath, const FilingParamMap &params, CString &out,
                        int flags = 0);
int processTemplatePart(const QString &templatePath, const FilingParamMap &params, std::string &out,
                        int flags = 0);
