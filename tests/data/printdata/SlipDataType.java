package corvella.makereport;
import java.io.*;
import java.util.Vector;

public class SlipDataType
{
static final int CONST_T4 = 1;
static final int CONST_T4A = 2;
static final int CONST_T4AP = 3;
static final int CONST_T4RSP = 4;
static final int CONST_T4E = 5;
static final int CONST_T4AOAS = 6;
static final int CONST_T4RIF = 7;
static final int CONST_T5 = 8;
static final int CONST_T3 = 9;
static final int CONST_T5003 = 10;
static final int CONST_T5007 = 11;
static final int CONST_SLIP_12 = 12;
static final int CONST_T5013 = 13;
static final int CONST_T4PS = 14;
static final int CONST_T4ARCA = 15;
static final int CONST_T5006 = 16;
static final int CONST_RC62 = 17;
static final int CONST_RC210 = 18;
static final int CONST_T5008 = 19;
static final int CONST_RRSP_Receipt = 20;
static final int CONST_MB_ShelterAssist = 21;
static final int CONST_PRPP = 22;
static final int CONST_T1204 = 23;
static final int CONST_NR4 = 24;
static final int CONST_T2202 = 25;
static final int CONST_T4FHSA = 26;

SlipDataType()
{
}
}
