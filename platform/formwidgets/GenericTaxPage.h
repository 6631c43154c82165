#pragma once
// The page every form gets from its declared fields: one group per section,
// one row per visible field with its CRA line or box, its label and an editor
// of the field's kind. The rows are built on first use (see
// BaseTaxPage::ensureBuilt), once the page sits in its scroll area: the
// sections a window shows first at once, the others after the first paint.
#include "BaseTaxPage.h"
#include <vector>

class QVBoxLayout;

class GenericTaxPage : public BaseTaxPage
{
    Q_OBJECT
public:
    explicit GenericTaxPage(CTaxData_Form *form, QWidget *parent = nullptr);

    // True when the form has at least one field a page would show.
    static bool hasVisibleFields(const CTaxData_Form &form);

protected:
    void buildContent() override;
    void buildContentRest() override;
    bool event(QEvent *e) override;

private:
    struct Section
    {
        QString title;
        std::vector<const FieldDecl *> rows;
    };
    // Bounds of the rows built before the first paint.
    static constexpr int kMinFirstRows = 12;
    static constexpr int kMaxFirstRows = 60;
    void buildSection();
    void buildNextQueued();

    QVBoxLayout *m_outer = nullptr;
    std::vector<Section> m_sections;
    size_t m_built = 0;
    bool m_restQueued = false;
    bool m_firstBuilt = false;
};
