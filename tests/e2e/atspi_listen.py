# A screen reader's ears: registers on the accessibility bus for name changes and focus, and
# prints each as it comes ("Focused 'name'", "NameChanged 'name' | description") for N seconds.
# Usage: atspi_listen.py SECONDS   (inside the session bus that the program uses)
import sys

import dbus
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib
DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
addr = bus.get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(dbus_interface='org.a11y.Bus')
a11y = dbus.bus.BusConnection(addr)
reg = a11y.get_object('org.a11y.atspi.Registry', '/org/a11y/atspi/registry')
for ev in ('object:property-change:accessible-name', 'object:state-changed:focused', 'focus:'):
    reg.RegisterEvent(ev, dbus.Array([], signature='s'), '', dbus_interface='org.a11y.atspi.Registry')
def name_of(sender, path):
    o = a11y.get_object(sender, path)
    return str(o.Get('org.a11y.atspi.Accessible', 'Name', dbus_interface='org.freedesktop.DBus.Properties'))
def on_prop(kind, d1, d2, value, props=None, sender=None, path=None, **kw):
    try:
        print('NameChanged', repr(name_of(sender, path)), '|', str(a11y.get_object(sender, path).Get('org.a11y.atspi.Accessible', 'Description', dbus_interface='org.freedesktop.DBus.Properties')), flush=True)
    except Exception as e:
        print('NameChanged ?', e, flush=True)
def on_state(kind, d1, d2, value, props=None, sender=None, path=None, **kw):
    if kind == 'focused' and d1 == 1:
        print('Focused', repr(name_of(sender, path)), flush=True)
a11y.add_signal_receiver(on_prop, 'PropertyChange', 'org.a11y.atspi.Event.Object', sender_keyword='sender', path_keyword='path')
a11y.add_signal_receiver(on_state, 'StateChanged', 'org.a11y.atspi.Event.Object', sender_keyword='sender', path_keyword='path')
print('listening', flush=True)
GLib.timeout_add_seconds(int(sys.argv[1]), lambda: sys.exit(0))
GLib.MainLoop().run()
