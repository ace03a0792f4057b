"""The program's main window as a screen reader sees it over the accessibility
bus: its menus, lists and buttons have names. Run by accessibility_bus.sh
with the program already started; exits 0 when every name is there."""

import sys
import time

import pyatspi

CAKANIE = 30


def najdi_aplikaciu():
    koniec = time.monotonic() + CAKANIE
    while time.monotonic() < koniec:
        plocha = pyatspi.Registry.getDesktop(0)
        for aplikacia in plocha:
            if aplikacia is None:
                continue
            for okno in aplikacia:
                if okno is not None and okno.name == "Zelvora" and okno.getRoleName() == "frame":
                    return okno
        time.sleep(0.2)
    return None


def vsetky(uzol):
    """Every node under uzol, walked with a stack of its own."""
    zasobnik = [uzol]
    while zasobnik:
        u = zasobnik.pop()
        if u is None:
            continue
        yield u
        for i in range(u.childCount):
            zasobnik.append(u.getChildAtIndex(i))


def main():
    okno = najdi_aplikaciu()
    if okno is None:
        print("the main window never appeared on the accessibility bus")
        return 1
    uzly = [(u.getRoleName(), u.name) for u in vsetky(okno)]
    # The controls a user meets: visible ones; a combo box's own drop-down
    # list is the combo box's.
    ovladace = [
        (u.getRoleName(), u.name)
        for u in vsetky(okno)
        if u.getState().contains(pyatspi.STATE_VISIBLE)
        and not (u.parent is not None and u.parent.getRoleName() == "combo box")
    ]
    chyby = []
    ocakavane = [
        ("menu item", "Databáza "),
        ("menu item", "Záznamy "),
        ("menu item", "Akcie "),
        ("menu item", "Nastavenia "),
        ("menu item", "O programe "),
        ("menu item", "Nová databáza"),
        ("label", "Súbor"),
        ("label", "Počty"),
        ("list", "Zoznam jedál"),
        ("list", "Zoznam potravín"),
        ("push button", "Pridať"),
        ("push button", "Upraviť"),
        ("push button", "Odstrániť"),
        ("combo box", "Zobraziť podľa kategórie"),
    ]
    for rola, meno in ocakavane:
        if (rola, meno) not in uzly:
            chyby.append(f"no {rola} named {meno!r}")
    for rola, meno in ovladace:
        if rola in ("push button", "toggle button", "list", "combo box", "check box", "menu item") and not meno.strip():
            chyby.append(f"a {rola} without a name")
    for chyba in chyby:
        print(chyba)
    if chyby:
        print("the tree:")
        for rola, meno in uzly:
            print(f"  {rola}: {meno!r}")
    return 1 if chyby else 0


if __name__ == "__main__":
    sys.exit(main())
