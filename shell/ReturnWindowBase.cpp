#include "ReturnWindowBase.h"
#include "ActionShowReturn.h"
#include "TabWndApp.h"

ReturnWindowBase::ReturnWindowBase(QWidget *parent) : QWidget(parent)
{
}

ReturnWindowBase::~ReturnWindowBase() = default;

QString ReturnWindowBase::getTitle()
{
    return QStringLiteral("Untitled (unsaved)");
}

bool ReturnWindowBase::onCloseReturn(CString &path)
{
    path.clear();
    return true;
}

void ReturnWindowBase::setShowAction(ActionShowReturn *a)
{
    m_showAction = a;
    updateShowActionText();
}

void ReturnWindowBase::updateShowActionText()
{
    if (!m_showAction)
        return;
    m_showAction->setObjectName(displayName());
    m_showAction->setText(showActionText());
}

bool ReturnWindowBase::getFedStringClaimed(int item, CString &out)
{
    Q_UNUSED(item);
    out.clear();
    return false;
}

void ReturnWindowBase::optimizeReturn()
{
    notAvailableYet(this, QStringLiteral("Optimize"));
}

void ReturnWindowBase::taxPlanning()
{
    notAvailableYet(this, QStringLiteral("Tax Planning"));
}

int ReturnWindowBase::ValidateTaxReturn(unsigned char, bool, bool)
{
    notAvailableYet(this, QStringLiteral("Validate Return"));
    return 0;
}

void ReturnWindowBase::OnFileCreatePdfFile(bool)
{
    notAvailableYet(this, QStringLiteral("Generate Print (.pdf) Files"));
}

void ReturnWindowBase::OnFileT1135(bool)
{
    notAvailableYet(this, QStringLiteral("File T1135 Online"));
}

void ReturnWindowBase::OnSubmitQuillonForm(ENUMTYPE_FORM type)
{
    notAvailableYet(this, type == ENUMTYPE_FORM(96) ? QStringLiteral("Send T183 for E-Signature")
                          : type == ENUMTYPE_FORM(117) ? QStringLiteral("Send E-Auth for E-Signature")
                                                       : QStringLiteral("Send a form for e-signature"));
}

namespace {
ReturnWindowBase::CreateJavaXMLHandler s_createJavaXML = nullptr;
}

void ReturnWindowBase::setCreateJavaXMLHandler(CreateJavaXMLHandler handler)
{
    s_createJavaXML = handler;
}

void ReturnWindowBase::OnCreateJavaXML(bool testData)
{
    if (s_createJavaXML)
        s_createJavaXML(testData);
    else
        notAvailableYet(TabWndApp::getMainWidget(), QStringLiteral("Generate Print Files"));
}

void ReturnWindowBase::notAvailableYet(QWidget *parent, const QString &command)
{
    TabWndApp::gAppInformation(QStringLiteral("\"%1\" is not available yet.").arg(command), parent);
}
