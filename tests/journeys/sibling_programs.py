"""Tunewell, Miniband and Freshet each start once: the first instance shows
its window, a second start of the same program ends at once and shows no
second window."""

import journey

PROGRAMS = [("tunewell", "Device Manager"), ("miniband", "Widget Mode"), ("freshet", "Freshet")]


def main(j):
    for program, title in PROGRAMS:
        first = j.start(program)
        window = first.window()
        j.check(title in journey.text_of(window), f"{title}'s window says {journey.text_of(window)!r}")
        second = j.start(program)
        code = second.wait_exit()
        j.check(code == 0, f"the second {title} ended with exit code {code}")
        j.check(len([w for w in journey.children(first.root()) if journey.is_showing(w)]) == 1,
                f"{title} shows more than one window")
        j.check(first.running(), f"the first {title} ended when a second one was started")
        j.screenshot(program, window)
        first.quit()


journey.run(main)
