"""Calls every operation of the stand-in whose address is given, knowing only its description."""
import sys
from xml.etree import ElementTree

import zeep

client = zeep.Client(sys.argv[1])
service = client.bind("Service", "ServiceSoap")
operations = client.wsdl.services["Service"].ports["ServiceSoap"].binding.all()
assert len(operations) == 38, len(operations)

samples = {"int": 1, "double": 1, "string": "<a/>", "boolean": True}
for name, operation in operations.items():
    service[name](*(samples[element.type.name] for _, element in operation.input.body.type.elements))

assert service.GetMaxPublish(7) == 42
assert service.LogItem(7, 1001, 42) is None
assert "عصير" in ElementTree.fromstring(service.GetAllItems(1001)).findtext("Table1/Name")
reply = service.SaveOrders(" <Header><Order><Code>5</Code></Order> </Header>")
assert ElementTree.fromstring(reply).findtext("Order/Code") == "5"
try:
    service.GetRemarks()
    sys.exit("the fault did not arrive")
except zeep.exceptions.Fault as fault:
    assert "told to fail" in fault.message
