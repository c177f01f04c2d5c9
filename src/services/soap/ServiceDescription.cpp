/*
 * Reduces a service description to an endpoint and its operations by following references: from
 * service and port to the binding, on to the port type, and for each bound operation through its
 * input message to the wrapper element in the schemas. declaration() resolves each step and
 * answers a missing one with a null element, so the chain runs on and read() checks it at its end.
 */
#include "ServiceDescription.h"

#include "XmlElement.h"

#include <QCoreApplication>

namespace {

// "tns:SaveOrders" gives "SaveOrders", and a name without a colon stays whole. References are thus
// matched by local name alone.
QString withoutPrefix(const QString &qualifiedName)
{
    return qualifiedName.section(':', -1);
}

/// The child of that kind whose name attribute the reference names; a null element when there is none.
const XmlElement &declaration(const XmlElement &parent, const char *kind, const QString &reference)
{
    // Static, so that the returned reference stays valid after the call.
    static const XmlElement none;
    const QString name = withoutPrefix(reference);
    for (const XmlElement &child : parent.children) {
        if (child.name == QLatin1String(kind) && child.attribute("name") == name)
            return child;
    }
    return none;
}

QList<SoapParameter> parametersOf(const XmlElement &type, const XmlElement &schema)
{
    QList<SoapParameter> parameters;
    for (const XmlElement &element : type.child("sequence").children) {
        if (element.name != u"element")
            continue;
        // The element's own form wins over the schema's default; unless the result is "qualified",
        // the parameter gets no namespace.
        const QString form = element.attributes.hasAttribute("form") ? element.attribute("form")
                                                                     : schema.attribute("elementFormDefault");
        parameters.append({element.attribute("name"),
                           form == u"qualified" ? schema.attribute("targetNamespace") : QString(),
                           withoutPrefix(element.attribute("type"))});
    }
    return parameters;
}

/// Fills in the wrapper's namespace and parameters, whether its type stands inside it or is named.
void readWrapper(const XmlElement &types, SoapOperation &operation)
{
    for (const XmlElement &schema : types.children) {
        const XmlElement &wrapper = declaration(schema, "element", operation.element);
        if (wrapper.isNull())
            continue;
        operation.namespaceUri = schema.attribute("targetNamespace");
        operation.parameters = parametersOf(wrapper.child("complexType"), schema);
        // A named type may stand in another schema, and its parameters then take that schema's
        // namespace. A wrapper with its type inside has no type attribute, so this loop adds
        // nothing.
        for (const XmlElement &other : types.children)
            operation.parameters +=
                parametersOf(declaration(other, "complexType", wrapper.attribute("type")), other);
        return;
    }
}

} // namespace

ServiceDescription ServiceDescription::read(const XmlElement &definitions, const QString &service,
                                            const QString &port)
{
    const XmlElement &address = declaration(declaration(definitions, "service", service), "port", port);
    const XmlElement &binding = declaration(definitions, "binding", address.attribute("binding"));
    const XmlElement &portType = declaration(definitions, "portType", binding.attribute("type"));

    ServiceDescription description{QUrl(address.child("address").attribute("location"))};
    // A broken link shows here: a missing port leaves the endpoint empty, a missing binding leaves
    // portType null.
    if (description.endpoint.isEmpty() || portType.isNull()) {
        throw FormatError(
            QCoreApplication::translate("Soap", "العنوان لا يصف الخدمة %1 بالمنفذ %2.").arg(service, port));
    }

    for (const XmlElement &bound : binding.children) {
        if (bound.name != u"operation")
            continue;
        const QString name = bound.attribute("name");
        const XmlElement &messages = declaration(portType, "operation", name);
        const XmlElement &input =
            declaration(definitions, "message", messages.child("input").attribute("message"));

        // The binding supplies the action and the port type the messages; the operation's name
        // joins the two.
        SoapOperation operation{.action = bound.child("operation").attribute("soapAction"),
                                .element = withoutPrefix(input.child("part").attribute("element")),
                                .isOneWay = messages.child("output").isNull()};
        readWrapper(definitions.child("types"), operation);
        // A message part that refers to a type instead of an element leaves this empty, and the
        // operation is left out.
        if (!operation.element.isEmpty())
            description.operations.insert(name, operation);
    }
    return description;
}
