"""A teacher's only camera is a wireless camera with an access password.
Corvik2 finds it and asks for the password; a wrong one is refused and the
question comes again; the right one brings the camera's live picture."""

import subprocess

import journey

CAMERA_ID = "02:4B:00:00:00:7C"
PASSWORD = "Class-5b"
TITLE = "Enter Padlens access password"


def start_simulator(j):
    plan = f"id={CAMERA_ID},name=Room 9,password={PASSWORD},size=640x480,fps=10"
    sim = subprocess.Popen([j.program_path("kiru-wirelesscam-sim"), "--camera", plan],
                           stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    lines = []
    for line in sim.stdout:
        lines.append(line.strip())
        if line.startswith("READY") or line.startswith("FAILED"):
            break
    j.check(lines and lines[-1].startswith("READY"), f"the camera simulator did not start: {lines}")
    return sim, next(line.split("port=")[1] for line in lines if line.startswith("DISCOVERY"))


def answer_password(j, app, text):
    question = app.window(TITLE)
    j.type_text(app.find("password text", within=question), text)
    j.press(app.find("push button", "OK", within=question))
    j.wait_for(lambda: not journey.is_showing(question), "the password question to close")


def main(j):
    sim, discovery = start_simulator(j)
    try:
        app = j.start("corvik2", camera="wireless", env={"KIRU_WIRELESS_DISCOVERY": f"127.0.0.1:{discovery}"})
        app.window("Corvik2")
        # The camera button of the live-view bar lists the cameras present.
        camera_button = j.wait_for(lambda: next((b for b in app.find_all("push button", "Doc Camera")
                                                 if journey.extents(b)[2] <= 40), None),
                                   "the live-view bar's camera button")
        j.click(camera_button)
        # Qt names the camera's round button a check box.
        j.click(app.find("check box", "Room 9"))
        j.screenshot("password-asked", app.window(TITLE))
        answer_password(j, app, "wrong")
        app.window(TITLE)  # asked again
        answer_password(j, app, PASSWORD)

        window = app.window("Corvik2")
        picture = app.find(name="Live picture")
        x, y, w, h = j.wait_for(lambda: journey.extents(picture)[2] > 100 and journey.extents(picture),
                                "the live picture to take its place in the window")

        def paper_in_middle():
            r, g, b = j.grab((x + w // 2, y + h // 2, 1, 1)).getpixel((0, 0))[:3]
            return min(r, g, b) > 200
        j.wait_for(paper_in_middle, "the wireless camera's page in the middle of the live picture")
        j.screenshot("wireless-live-picture", window)
        app.quit()
    finally:
        sim.stdin.write("quit\n")
        sim.stdin.close()
        sim.wait(10)


journey.run(main)
