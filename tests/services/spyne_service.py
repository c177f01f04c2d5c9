"""A few operations under a namespace, argument names and types that the client has never seen."""
from wsgiref.simple_server import make_server

from spyne import Application, Boolean, Decimal, Double, Fault, Integer32, Integer64, ServiceBase, Unicode, rpc
from spyne.protocol.soap import Soap11
from spyne.server.wsgi import WsgiApplication


class Service(ServiceBase):
    @rpc(Integer64, Integer32, _returns=Unicode)
    def GetAllCustomers(ctx, zAccountNo, aTablet):
        return f"{zAccountNo} for {aTablet}"

    @rpc(Decimal, _returns=Unicode)
    def GetItemQTY(ctx, article):
        return str(article)

    @rpc(Unicode, _returns=Unicode)
    def SaveOrders(ctx, payload):
        return payload

    @rpc(Integer32, Boolean, Boolean, Boolean, Boolean, _returns=Double)
    def GenerateFile(ctx, tablet, w, x, y, z):
        return tablet + (0.5 if (w, x, y, z) == (True, False, False, True) else 0)

    @rpc(Integer32, Integer64, Integer64)
    def LogItem(ctx, rep, article, stamp):
        pass

    @rpc(_returns=Unicode)
    def GetRemarks(ctx):
        raise Fault("Server", "المخزن مغلق")

    @rpc(Integer32, Integer32, _returns=Unicode)
    def SavePublish(ctx, rep, oneTooMany):
        return "accepted"


application = Application([Service], "http://erp.example.org/field/", name="ServiceSoap",
                          in_protocol=Soap11(validator="lxml"), out_protocol=Soap11())
server = make_server("127.0.0.1", 0, WsgiApplication(application))
print(f"http://127.0.0.1:{server.server_port}/?wsdl", flush=True)
server.serve_forever()
