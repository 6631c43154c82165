/*
 * Holds the presenter interface's one out-of-line member, its defaulted destructor.
 */
#include "CMessagePresenter.h"

CMessagePresenter::~CMessagePresenter() = default;
