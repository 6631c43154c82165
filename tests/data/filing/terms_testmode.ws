

2025-04-10 09:30:05 
HOST
<?xml version="1.0" encoding="UTF-8"?>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/">
<soapenv:Body>
<t1rsp:TermsAndConditionsResponse xmlns:t1rsp="http://www.cra-arc.gc.ca/xmlns/t1rsp/response/1-0-0">
<t1rsp:TermsAndConditions>
<t1rsp:EnglishMessage>
<t1rsp:MessageText>I have read and I agree to the NETFILE terms and conditions.</t1rsp:MessageText>
<t1rsp:Hyperlink>
<t1rsp:HyperlinkText>NETFILE terms and conditions</t1rsp:HyperlinkText>
<t1rsp:HyperlinkTarget>https://www.canada.ca/netfile-terms.html</t1rsp:HyperlinkTarget>
</t1rsp:Hyperlink>
</t1rsp:EnglishMessage>
</t1rsp:TermsAndConditions>
</t1rsp:TermsAndConditionsResponse>
</soapenv:Body>
</soapenv:Envelope>
