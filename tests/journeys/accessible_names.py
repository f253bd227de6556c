"""Every control of Corvik2's main window that a screen reader can reach has
a name: the walk lists the whole accessible tree and fails on each
interactive control without one."""

import journey

# Roles a teacher acts on; containers, pictures and labels need no name.
INTERACTIVE = {
    "push button", "toggle button", "check box", "radio button", "menu item",
    "check menu item", "radio menu item", "combo box", "slider", "spin button",
    "text", "entry", "password text", "page tab", "list item", "tree item",
    "scroll bar", "link",
}


def main(j):
    app = j.start("corvik2")
    window = app.window("Corvik2")
    app.find("check box", "Annotation")  # the main window is built

    lines, unnamed, controls = [], [], 0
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

    with open(j.scratch + "/accessible-tree.txt", "w") as listing:
        listing.write("\n".join(lines) + "\n")
    j.check(not unnamed, f"{len(unnamed)} controls without a name (tree in accessible-tree.txt):\n  "
            + "\n  ".join(unnamed))
    print(f"{controls} controls, all named")
    app.quit()


journey.run(main)
