#include "DataNewReturnBasic.h"

DataNewReturnBasic::DataNewReturnBasic()
{
    beginSection("Taxpayer");
    addField(fld_FirstName, "FirstName", "", "First name");
    addField(fld_LastName, "LastName", "", "Last name");
    addField(fld_sin, "sin", "", "Social insurance number");
    addField(fld_dob, "dob", "", "Date of birth");
    addField(fld_TaxPronv, "TaxPronv", "", "Jurisdiction", FD_Choice(FC_Jurisdiction));
    addField(fld_MaritalStatus, "MaritalStatus", "", "Marital status", FD_Choice(FC_Marital));
    beginSection("Spouse or common-law partner");
    addField(fld_FirstNameSpouse, "FirstNameSpouse", "", "Spouse's first name");
    addField(fld_LastNameSpouse, "LastNameSpouse", "", "Spouse's last name");
    addField(fld_Coupled, "Coupled", "", "Make a coupled return");
    addField(fld_SpouseNonResident, "SpouseNonResident", "", "The spouse is a non-resident of Canada");
    addField(fld_sinSpouse, "sinSpouse", "", "Spouse's social insurance number");
    addField(fld_dobSpouse, "dobSpouse", "", "Spouse's date of birth");
    addField(fld_TaxPronvSpouse, "TaxPronvSpouse", "", "Spouse's jurisdiction", FD_Choice(FC_Jurisdiction));
    beginSection("Forms to start with");
    addField(fld_bSch3, "bSch3", "", "Schedule 3");
    addField(fld_bSch4, "bSch4", "", "Schedule 4");
    addField(fld_bSch6, "bSch6", "", "Schedule 6");
    addField(fld_bSch7, "bSch7", "", "Schedule 7");
    addField(fld_bSch9, "bSch9", "", "Schedule 9");
    addField(fld_bSch11, "bSch11", "", "Schedule 11");
    addField(fld_bSch15, "bSch15", "", "Schedule 15");
    addField(fld_bT776, "bT776", "", "T776");
    addField(fld_bT2125, "bT2125", "", "T2125");
    addField(fld_bT1DD, "bT1DD", "", "T1DD direct deposit");
}
