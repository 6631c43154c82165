#pragma once
// Replies of the fake CRA data-delivery service that the download tests
// script: a SOAP envelope around a body, and a reply carrying a return code
// and a token.
#include <QByteArray>

inline QByteArray envelope(const QByteArray &body)
{
    return "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>" + body
        + "</soapenv:Body></soapenv:Envelope>";
}

inline QByteArray tokenReply(const QByteArray &element, const QByteArray &code, const QByteArray &token,
                             const QByteArray &extra = QByteArray())
{
    return envelope("<ns2:" + element + " xmlns:ns2=\"urn:cra\"><ReturnCode>" + code
                    + "</ReturnCode><TokenIdentifier>" + token + "</TokenIdentifier>" + extra + "</ns2:" + element
                    + ">");
}
