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
<t1135:ForeignIncomeVerificationStatement>
<t1135:SoftwareID>097M</t1135:SoftwareID>
</t1135:ForeignIncomeVerificationStatement></t1rq:TaxReturnForm>
<comm:GivenName>Anne &amp; Co</comm:GivenName>
<comm:FamilyName>Roy</comm:FamilyName>
</t1rq:FileReturnRequest></soapenv:Body></soapenv:Envelope>
<?xml version="1.0" encoding="UTF-8"?>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/">
<soapenv:Body>
<FrrmsNetfileReturnResponse xmlns:t1rsp="http://www.cra-arc.gc.ca/xmlns/t1rsp/response/1-0-0">
<ResultCode>0</ResultCode>
<t1rsp:FileReturnResponse>
<t1rsp:Confirmation>
<t1rsp:ConfirmationCode>FT1135-24-0093817</t1rsp:ConfirmationCode>
<t1rsp:EnglishMessage>
<t1rsp:MessageText>Your T1135 information return has been received.</t1rsp:MessageText>
<t1rsp:MessageText>Keep the confirmation number for your records.</t1rsp:MessageText>
</t1rsp:EnglishMessage>
</t1rsp:Confirmation>
</t1rsp:FileReturnResponse>
</FrrmsNetfileReturnResponse>
</soapenv:Body>
</soapenv:Envelope>

Your T1135 information return has been received.
Keep the confirmation number for your records.


