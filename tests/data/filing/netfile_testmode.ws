<?xml version="1.0" encoding="UTF-8"?>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/">
<soapenv:Body>
<t1rq:FileReturnRequest xmlns:ccms="http://www.cra-arc.gc.ca/xmlns/ccms/1-0"
 xmlns:comm="http://www.cra-arc.gc.ca/xmlns/comm/2025/1-0-0"
 xmlns:sfd="http://www.cra-arc.gc.ca/xmlns/sfd/2025/1-0-0"
 xmlns:t1="http://www.cra-arc.gc.ca/xmlns/t1/2025/1-0-0"
 xmlns:t1134="http://www.cra-arc.gc.ca/xmlns/t1134/2022/1-0-0"
 xmlns:t1135="http://www.cra-arc.gc.ca/xmlns/efes/t1135/2025"
 xmlns:t1rq="http://www.cra-arc.gc.ca/xmlns/t1rq/request/1-0-0"
 xmlns:tp="http://www.cra-arc.gc.ca/xmlns/tp/2025/1-0-0">
<tp:TaxpayerSocialInsuranceNumber>046454286</tp:TaxpayerSocialInsuranceNumber>
<tp:TaxpayerBirthDate>1980-05-17</tp:TaxpayerBirthDate>
<tp:TaxYear>2024</tp:TaxYear>
<t1rq:AgreementIndicator>1</t1rq:AgreementIndicator>
<comm:FirstTimeFilerIndicator>N</comm:FirstTimeFilerIndicator>
<comm:OriginatingIP>0.0.0.0</comm:OriginatingIP>
<t1rq:NetfileAccessCode>********</t1rq:NetfileAccessCode>
<t1rq:TaxReturnForm>
<t1:T1Return><t1:Line>1</t1:Line></t1:T1Return></t1rq:TaxReturnForm>
<comm:GivenName>Anne &amp; Co</comm:GivenName>
<comm:FamilyName>Roy</comm:FamilyName>
</t1rq:FileReturnRequest></soapenv:Body></soapenv:Envelope>