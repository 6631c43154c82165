<?xml version="1.0" encoding="UTF-8"?>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/">
<soapenv:Body>
<t1rq:EfileReturnRequest xmlns:ccms="http://www.cra-arc.gc.ca/xmlns/ccms/1-0"
 xmlns:comm="http://www.cra-arc.gc.ca/xmlns/comm/2025/1-0-0"
 xmlns:ef="http://www.cra-arc.gc.ca/xmlns/ef/2025/1-0-0"
 xmlns:sdt="http://www.cra-arc.gc.ca/xmlns/sdt/2-2-0"
 xmlns:sfd="http://www.cra-arc.gc.ca/xmlns/sfd/2025/1-0-0"
 xmlns:t1="http://www.cra-arc.gc.ca/xmlns/t1/2025/1-0-0"
 xmlns:t1134="http://www.cra-arc.gc.ca/xmlns/t1134/2022/1-0-0"
 xmlns:t1135="http://www.cra-arc.gc.ca/xmlns/efes/t1135/2025"
 xmlns:t1rq="http://www.cra-arc.gc.ca/xmlns/t1rq/efilerequest/1-0-0"
 xmlns:tp="http://www.cra-arc.gc.ca/xmlns/tp/2025/1-0-0"
 xmlns:xml="http://www.w3.org/XML/1998/namespace"
 xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
 xsi:schemaLocation="http://www.cra-arc.gc.ca/xmlns/t1rq/efilerequest/1-0-0 t1wsefilerequest.xsd">
<ef:TransmitterEfilerNumber>X1234</ef:TransmitterEfilerNumber>
<ef:PasswordID>********</ef:PasswordID>
<tp:TaxYear>2024</tp:TaxYear>
<ef:EfileData>
<ef:PasswordID>********</ef:PasswordID>
<ef:DocumentControlNumber>
<ef:TaxPreparerEfilerNumber>X1234</ef:TaxPreparerEfilerNumber>
<ef:TaxPreparerReturnControlNumber>DCN77</ef:TaxPreparerReturnControlNumber>
</ef:DocumentControlNumber>
<ef:EfilerNOARetrievalAuthorizationIndicator>N</ef:EfilerNOARetrievalAuthorizationIndicator>
<ef:TaxPreparerPreAssessmentReviewContactCode>1</ef:TaxPreparerPreAssessmentReviewContactCode>
<ef:TaxPreparerPostAssessmentReviewContactCode>2</ef:TaxPreparerPostAssessmentReviewContactCode>
</ef:EfileData>
<comm:FirstTimeFilerIndicator>N</comm:FirstTimeFilerIndicator>
<comm:OriginatingIP>0.0.0.0</comm:OriginatingIP>
<t1rq:TaxReturnForm>
<t1:T1Return><t1:Line>1</t1:Line></t1:T1Return></t1rq:TaxReturnForm>
</t1rq:EfileReturnRequest></soapenv:Body></soapenv:Envelope>