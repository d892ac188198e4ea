# Every text the program shows a screen reader: walks the accessibility tree of each
# application on the bus and prints the name (and description) of each object, one a line,
# as "ROLE\tNAME\tDESCRIPTION". Menus are read through their menu bar's items.
# Usage: atspi_texts.py   (inside the session bus that the program uses)
import sys

import dbus

bus = dbus.SessionBus()
addr = bus.get_object('org.a11y.Bus', '/org/a11y/bus').GetAddress(dbus_interface='org.a11y.Bus')
a11y = dbus.bus.BusConnection(addr)
ACC = 'org.a11y.atspi.Accessible'
PROPS = 'org.freedesktop.DBus.Properties'


def walk(sender, path, depth, seen):
    if (sender, path) in seen or depth > 40:
        return
    seen.add((sender, path))
    try:
        o = a11y.get_object(sender, path)
        name = str(o.Get(ACC, 'Name', dbus_interface=PROPS))
        description = str(o.Get(ACC, 'Description', dbus_interface=PROPS))
        role = str(o.GetRoleName(dbus_interface=ACC))
        states = o.GetState(dbus_interface=ACC)
        children = o.GetChildren(dbus_interface=ACC)
    except dbus.exceptions.DBusException:
        return
    # Bit 25 of the first word: showing. Hidden widgets say nothing on the screen.
    showing = bool(int(states[0]) & (1 << 25)) if states else True
    if showing or role in ('menu item', 'menu'):
        text = (name + '\t' + description).replace('\n', ' ')
        print(role + '\t' + text, flush=True)
    for child_sender, child_path in children:
        walk(str(child_sender), str(child_path), depth + 1, seen)


root = a11y.get_object('org.a11y.atspi.Registry', '/org/a11y/atspi/accessible/root')
seen = set()
for sender, path in root.GetChildren(dbus_interface=ACC):
    walk(str(sender), str(path), 0, seen)
