"""Every control of Corvik2's main window, its options dialog, the upload
manager and the class list that a screen reader can reach has a name: the
walk lists the whole accessible trees and fails on each interactive control
without one."""

import journey

# Roles a teacher acts on; containers, pictures and labels need no name.
INTERACTIVE = {
    "push button", "toggle button", "check box", "radio button", "menu item",
    "check menu item", "radio menu item", "combo box", "slider", "spin button",
    "text", "entry", "password text", "page tab", "list item", "tree item",
    "scroll bar", "link",
}


def unnamed_controls(window, lines):
    """Lists the window's tree into `lines`; answers its interactive controls
    without a name (where they are) and how many controls it has."""
    unnamed, controls = [], 0
    for node, depth in journey.walk(window):
        role, name = journey.role_of(node), journey.name_of(node).strip()
        lines.append("  " * depth + f'{role} "{name}"')
        controls += role in INTERACTIVE
        if role in INTERACTIVE and not name:
            path = []
            parent = node.parent
            while parent is not None and parent != window:
                label = journey.name_of(parent)
                path.append(f'{journey.role_of(parent)}{" " + repr(label) if label else ""}')
                parent = parent.parent
            hint = f" (tool tip {node.description!r})" if node.description else ""
            unnamed.append(f"{role}{hint} in {' < '.join(path[:4])}")
    return unnamed, controls


def main(j):
    app = j.start("corvik2")
    window = app.window("Corvik2")
    app.find("check box", "Annotation")  # the main window is built

    lines, unnamed, controls = [], [], 0
    found, count = unnamed_controls(window, lines)
    unnamed += found
    controls += count

    # The options dialog, all its pages.
    j.press(app.find("menu item", "Preferences...", showing=False))
    options = app.window("Corvik2 Options")
    found, count = unnamed_controls(options, lines)
    unnamed += [f"{u} (options)" for u in found]
    controls += count
    j.press(app.find("push button", "Cancel", within=options))

    # The upload manager, opened from the media library.
    j.press(app.find("push button", "Open upload manager", showing=False))
    manager = app.window("Upload Manager")
    found, count = unnamed_controls(manager, lines)
    unnamed += [f"{u} (upload manager)" for u in found]
    controls += count

    # The class list.
    j.press(app.find("menu item", "Class Management...", showing=False))
    classes = app.window("Classes")
    found, count = unnamed_controls(classes, lines)
    unnamed += [f"{u} (class list)" for u in found]
    controls += count

    with open(j.scratch + "/accessible-tree.txt", "w") as listing:
        listing.write("\n".join(lines) + "\n")
    j.check(not unnamed, f"{len(unnamed)} controls without a name (tree in accessible-tree.txt):\n  "
            + "\n  ".join(unnamed))
    print(f"{controls} controls, all named")
    app.quit()


journey.run(main)
