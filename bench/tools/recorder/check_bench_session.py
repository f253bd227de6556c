"""The bench's sessions start wherever it runs: Xvfb on a free display beyond
:400 when every display up to there is taken, and the Wayland stage with
Debian's python3 when the first python3 on PATH is another. Run by ctest as
bench_screen_recording_session with the configured bench as argument."""

import importlib.machinery
import importlib.util
import os
import sys
import tempfile

path = sys.argv[1]
loader = importlib.machinery.SourceFileLoader("bench_screen_recording", path)
module_spec = importlib.util.spec_from_loader("bench_screen_recording", loader)
bench = importlib.util.module_from_spec(module_spec)
loader.exec_module(bench)
failures = []

# Every display from :0 to :399 looks taken to a look at /tmp.
real_exists = os.path.exists
taken = {f"/tmp/.X{n}-lock" for n in range(400)} | {f"/tmp/.X11-unix/X{n}" for n in range(400)}
os.path.exists = lambda p: p in taken or real_exists(p)
os.environ.pop("KIRU_BENCH_DISPLAY", None)
with tempfile.TemporaryFile("w") as log:
    try:
        xvfb, display = bench.start_xvfb(log)
        bench.stop(xvfb)
        print(f"Xvfb started on {display}")
        if int(display[1:]) < 400:
            failures.append(f"Xvfb took {display}, which looked taken")
    except RuntimeError as error:
        failures.append(f"Xvfb did not start: {error}")
os.path.exists = real_exists

# Another python3 first on PATH: the unprivileged session still runs Debian's.
commands = []
bench.wayland_session.unreachable_for_unprivileged = lambda paths: None
bench.wayland_session.hand_over = lambda paths: None
bench.subprocess.run = lambda command, **kw: commands.append(command)
sys.executable = "/opt/elsewhere/bin/python3"
with tempfile.TemporaryDirectory() as scratch:
    os.environ["HOME"] = scratch
    bench.run_wayland(scratch)
python = [part for part in (commands[0] if commands else []) if "python" in part]
if python != ["/usr/bin/python3"]:
    failures.append(f"the Wayland stage runs {python or 'nothing'}, not /usr/bin/python3")

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
