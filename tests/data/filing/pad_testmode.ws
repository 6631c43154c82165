<soap-env:Envelope xmlns="http://www.cra-arc.gc.ca/xmlns/padrq/request/1-0-0" xmlns:padrq="http://www.cra-arc.gc.ca/xmlns/padrq/request/1-0-0" xmlns:soap-env="http://schemas.xmlsoap.org/soap/envelope/" xmlns:pad="http://www.cra-arc.gc.ca/xmlns/pad/1-0-0">
<soap-env:Body>
<padrq:PadCreateRequest>
<padrq:TransmitterEfilerNumber>X1234</padrq:TransmitterEfilerNumber>
<padrq:PasswordIdentifier>********</padrq:PasswordIdentifier>
<padrq:SoftwareIdentifier>097P</padrq:SoftwareIdentifier>
<padrq:SoftwareRevisionDate>2025-03-27</padrq:SoftwareRevisionDate>
<padrq:TaxpayerSocialInsuranceNumber>046454286</padrq:TaxpayerSocialInsuranceNumber>
<Detail>1</Detail></padrq:PadCreateRequest>
</soap-env:Body>
</soap-env:Envelope><?xml version="1.0" encoding="UTF-8"?>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/">
<soapenv:Body>
<PadCreateResponse>
<Confirmation>
<ConfirmationNumber>PAD-2024-9</ConfirmationNumber>
<ResponseCodeDescription>
<ResponseCode>000</ResponseCode>
<EnglishMessage>
<MessageText>Agreement received.</MessageText>
</EnglishMessage>
</ResponseCodeDescription>
</Confirmation>
</PadCreateResponse>
</soapenv:Body>
</soapenv:Envelope>


xml=>
<?xml version="1.0" encoding="UTF-8"?>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/">
<soapenv:Body>
<PadCreateResponse>
<Confirmation>
<ConfirmationNumber>PAD-2024-9</ConfirmationNumber>
<ResponseCodeDescription>
<ResponseCode>000</ResponseCode>
<EnglishMessage>
<MessageText>Agreement received.</MessageText>
</EnglishMessage>
</ResponseCodeDescription>
</Confirmation>
</PadCreateResponse>
</soapenv:Body>
</soapenv:Envelope>Agreement received.


