# Prints what a screen reader finds in the game's windows: each dialog's or window's title as
# "title<TAB>…" and each label's words as "text<TAB>…".
import pyatspi


def walk(accessible, found):
    try:
        role = accessible.getRoleName()
        name = accessible.name
    except Exception:
        return
    if role in ("dialog", "alert", "frame", "window"):
        found.append(("title", name))
    elif role == "label" and name:
        found.append(("text", name))
    for i in range(accessible.childCount):
        walk(accessible.getChildAtIndex(i), found)


for app in pyatspi.Registry.getDesktop(0):
    if app is not None:
        found = []
        walk(app, found)
        for kind, words in found:
            print(f"{kind}\t{words}")
