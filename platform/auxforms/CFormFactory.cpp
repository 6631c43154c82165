#include "CFormFactory.h"
#include "CSlipData_T4AOAS.h"
#include "CSlipData_T5003.h"
#include "CSlipData_T5007.h"
#include "CTaxData_GST370.h"
#include "CTaxData_RC71.h"
#include "CTaxData_T1153.h"
#include "CTaxData_T1219.h"
#include "CTaxData_T1223.h"
#include "CTaxData_T1229.h"
#include "CTaxData_T1ADJ.h"
#include "CTaxData_T1DD.h"
#include "CTaxData_T2205.h"
#include "CTaxData_T2222.h"
#include "CTaxData_T5013.h"
#include "TaxData_CPT20_New.h"
#include "TaxData_InstalmentCalc.h"
#include "TaxData_RC267New.h"
#include "TaxData_RC268New.h"
#include "TaxData_RC269.h"
#include "TaxData_RC359.h"
#include "TaxData_RC381.h"
#include "TaxData_RC383.h"
#include "TaxData_RC59X_e.h"
#include "TaxData_RC59_e.h"
#include "TaxData_Sch11.h"
#include "TaxData_Sch12_2016.h"
#include "TaxData_Sch12_MultigHomeReno.h"
#include "TaxData_Sch13.h"
#include "TaxData_Sch15.h"
#include "TaxData_Sch2.h"
#include "TaxData_Sch3.h"
#include "TaxData_Sch5.h"
#include "TaxData_Sch6.h"
#include "TaxData_Sch7.h"
#include "TaxData_Sch8.h"
#include "TaxData_Sch8_14.h"
#include "TaxData_Sch9.h"
#include "TaxData_SchA_B.h"
#include "TaxData_SchC.h"
#include "TaxData_Slip_MBShelterAssist.h"
#include "TaxData_Slip_NR4.h"
#include "TaxData_Slip_PRPP.h"
#include "TaxData_Slip_RC210.h"
#include "TaxData_Slip_RC62.h"
#include "TaxData_Slip_T1204.h"
#include "TaxData_Slip_T2202.h"
#include "TaxData_Slip_T3.h"
#include "TaxData_Slip_T4.h"
#include "TaxData_Slip_T4A.h"
#include "TaxData_Slip_T4AP.h"
#include "TaxData_Slip_T4ARCA.h"
#include "TaxData_Slip_T4E.h"
#include "TaxData_Slip_T4FHSA.h"
#include "TaxData_Slip_T4PS.h"
#include "TaxData_Slip_T4RIF.h"
#include "TaxData_Slip_T4RSP.h"
#include "TaxData_Slip_T5.h"
#include "TaxData_Slip_T5006.h"
#include "TaxData_Slip_T5013.h"
#include "TaxData_T1013New.h"
#include "TaxData_T1032_New.h"
#include "TaxData_T1044.h"
#include "TaxData_T1135New.h"
#include "TaxData_T1159.h"
#include "TaxData_T1163New.h"
#include "TaxData_T1170.h"
#include "TaxData_T1172New.h"
#include "TaxData_T1198.h"
#include "TaxData_T1206New.h"
#include "TaxData_T1212New.h"
#include "TaxData_T1248SchD.h"
#include "TaxData_T183New.h"
#include "TaxData_T185.h"
#include "TaxData_T1ANew.h"
#include "TaxData_T1KSNew.h"
#include "TaxData_T1MNew.h"
#include "TaxData_T1New.h"
#include "TaxData_T2017New.h"
#include "TaxData_T2038New.h"
#include "TaxData_T2039.h"
#include "TaxData_T2042New.h"
#include "TaxData_T2043.h"
#include "TaxData_T2048.h"
#include "TaxData_T2091.h"
#include "TaxData_T2121New.h"
#include "TaxData_T2125_New.h"
#include "TaxData_T2203.h"
#include "TaxData_T2204_New.h"
#include "TaxData_T2209_2036.h"
#include "TaxData_T224.h"
#include "TaxData_T225.h"
#include "TaxData_T5004.h"
#include "TaxData_T626_New.h"
#include "TaxData_T657New.h"
#include "TaxData_T691New.h"
#include "TaxData_T746New.h"
#include "TaxData_T776New.h"
#include "TaxData_T777Covid19.h"
#include "TaxData_T777New.h"
#include "TaxData_T778New.h"
#include "TaxData_T90.h"
#include "TaxData_T929New.h"
#include "TaxData_T936New.h"
#include "TaxData_TL2_New.h"
#include "TaxData_TaxNote.h"
#include "TaxData_Wizard_General.h"
#include "TaxData_LastYearAmounts.h"
#include "CWizData_Dependant.h"
#include "CWizData_MedExp.h"
#include "TaxData_RRSPContrib.h"
#include "TaxData_UnusedForm.h"
#include "TaxData_WS_D1.h"

CTaxData_Form *CFormFactory::AllocFedFormData(ENUMTYPE_FORM type)
{
    switch (type) {
    case 1: return new TaxData_T1New();
    case 2: return new TaxData_UnusedForm(2);
    case 3: return new TaxData_Sch2();
    case 4: return new TaxData_Sch3();
    case 5: return new TaxData_UnusedForm(5);
    case 6: return new TaxData_Sch5();
    case 7: return new TaxData_Sch7();
    case 8: return new TaxData_Sch8();
    case 9: return new TaxData_Sch9();
    case 11: return new TaxData_Sch11();
    case 12: return new TaxData_T776New();
    case 13: return new TaxData_T778New();
    case 14: return new TaxData_T929New();
    case 15: return new TaxData_T1163New();
    case 17: return new TaxData_T1172New();
    case 18: return new TaxData_T1212New();
    case 20: return new TaxData_T2038New();
    case 21: return new TaxData_T2042New();
    case 23: return new TaxData_T2204_New();
    case 28: return new CTaxData_GST370();
    case 29: return new TaxData_T1206New();
    case 30: return new TaxData_T626_New();
    case 31: return new TaxData_T691New();
    case 32: return new TaxData_T936New();
    case 35: return new TaxData_T2209_2036();
    case 37: return new TaxData_T2017New();
    case 38: return new CTaxData_T5013();
    case 39: return new TaxData_T1ANew();
    case 40: return new TaxData_T657New();
    case 49: return new CTaxData_T2222();
    case 51: return new TaxData_T2121New();
    case 52: return new CTaxData_T1DD();
    case 53: return new CTaxData_RC71();
    case 55: return new TaxData_T5004();
    case 57: return new TaxData_CPT20_New();
    case 59: return new TaxData_T777New();
    case 89: return new CTaxData_T1219();
    case 92: return new TaxData_TL2_New();
    case 93: return new TaxData_T1KSNew(93);
    case 96: return new TaxData_T183New();
    case 97: return new CTaxData_T1153();
    case 101: return new TaxData_T1135New();
    case 102: return new TaxData_T1MNew();
    case 103: return new CTaxData_T1223();
    case 105: return new TaxData_T746New();
    case 107: return new CTaxData_T1229();
    case 113: return new TaxData_T1170();
    case 116: return new CTaxData_T1ADJ();
    case 117: return new TaxData_T1013New();
    case 118: return new TaxData_T1032_New();
    case 119: return new TaxData_Sch6();
    case 124: return new CTaxData_T2205();
    case 125: return new TaxData_T2125_New(125);
    case 131: return new TaxData_T2125_New(131);
    case 133: return new TaxData_Sch12_MultigHomeReno();
    case 136: return new TaxData_RC267New();
    case 137: return new TaxData_RC268New();
    case 138: return new TaxData_RC269();
    case 139: return new TaxData_Sch13();
    case 145: return new TaxData_RC359();
    case 147: return new TaxData_T2091(147);
    case 148: return new TaxData_RC381();
    case 149: return new TaxData_RC383();
    case 150: return new TaxData_Sch8_14();
    case 151: return new TaxData_UnusedForm(151);
    case 156: return new TaxData_T2203();
    case 157: return new TaxData_Sch12_2016();
    case 159: return new TaxData_T1KSNew(159);
    case 160: return new TaxData_T2091(160);
    case 161: return new TaxData_T1159();
    case 165: return new TaxData_T1KSNew(165);
    case 166: return new TaxData_UnusedForm(166);
    case 167: return new TaxData_SchA_B();
    case 168: return new TaxData_SchC();
    case 171: return new TaxData_T90();
    case 173: return new TaxData_T224();
    case 174: return new TaxData_T225();
    case 179: return new TaxData_T777Covid19();
    case 181: return new TaxData_T185();
    case 184: return new TaxData_RC59_e();
    case 185: return new TaxData_RC59X_e();
    case 186: return new TaxData_T1044();
    case 193: return new TaxData_T2043();
    case 198: return new TaxData_UnusedForm(198);
    case 199: return new TaxData_T2039();
    case 205: return new TaxData_Sch15();
    case 207: return new TaxData_T1248SchD();
    case 209: return new TaxData_InstalmentCalc();
    case 210: return new TaxData_WS_D1();
    case 212: return new TaxData_T2048();
    case 213: return new TaxData_T1198();
    default: return nullptr;
    }
}

CTaxData_Form *CFormFactory::AllocSlipData(ENUMTYPE_SLIP type)
{
    switch (type) {
    case 1: return new TaxData_Slip_T4();
    case 2: return new TaxData_Slip_T4A();
    case 3: return new TaxData_Slip_T4AP();
    case 4: return new TaxData_Slip_T4RSP();
    case 5: return new TaxData_Slip_T4E();
    case 6: return new CSlipData_T4AOAS();
    case 7: return new TaxData_Slip_T4RIF();
    case 8: return new TaxData_Slip_T5();
    case 9: return new TaxData_Slip_T3();
    case 10: return new CSlipData_T5003();
    case 11: return new CSlipData_T5007();
    case 13: return new TaxData_Slip_T5013();
    case 14: return new TaxData_Slip_T4PS();
    case 15: return new TaxData_Slip_T4ARCA();
    case 16: return new TaxData_Slip_T5006();
    case 17: return new TaxData_Slip_RC62();
    case 18: return new TaxData_Slip_RC210();
    case 21: return new TaxData_Slip_MBShelterAssist();
    case 22: return new TaxData_Slip_PRPP();
    case 23: return new TaxData_Slip_T1204();
    case 24: return new TaxData_Slip_NR4();
    case 25: return new TaxData_Slip_T2202();
    case 26: return new TaxData_Slip_T4FHSA();
    default: return nullptr;
    }
}

CTaxData_Form *CFormFactory::AllocNoteData()
{
    return new TaxData_TaxNote();
}

CTaxData_Form *CFormFactory::AllocWizardData(ENUMTYPE_TAXWIZARD type)
{
    switch (type) {
    case 1: return new TaxData_Wizard_General();
    case 2: return new TaxData_LastYearAmounts();
    case 3: return new CWizData_Dependant();
    case 4: return new CWizData_MedExp();
    case 5: return new TaxData_RRSPContrib();
    default: return nullptr;
    }
}
