#pragma once
// The Optimize and Tax Planning commands of a return window. Both work on a
// copy of the open return that lives for the command; only the pension split
// chosen in the optimiser's result dialog is written back.
class Form_Return;

class PlanningCommandRunner
{
public:
    explicit PlanningCommandRunner(Form_Return &window);

    void optimizeReturn();
    void taxPlanning();

private:
    Form_Return &m_w;
};
