/*
 * Anchors the prompter interface by defining its virtual destructor here.
 */
#include "CPrefilingPrompter.h"

CPrefilingPrompter::~CPrefilingPrompter() = default;
