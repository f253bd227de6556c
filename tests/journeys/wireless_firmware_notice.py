"""A wireless camera in the room is offered a newer firmware: Corvik2 shows
the firmware notice once, the teacher closes it, and the live picture of the
USB camera goes on."""

import re

import journey


def main(j):
    sim = j.start("kiru-wirelesscam-sim", "--no-commands", "--camera",
                  "id=02:4B:00:00:00:01,name=Room 101,firmware=2.0,update=2.1")
    port = j.wait_for(lambda: re.search(r"DISCOVERY port=(\d+)", open(sim.output).read()),
                      "the camera simulator to listen").group(1)
    corvik = j.start("corvik2", camera="synthetic,wireless",
                     env={"KIRU_WIRELESS_DISCOVERY": f"127.0.0.1:{port}"})
    corvik.window("Corvik2")
    notice = corvik.window("A new Padlens update is available!")
    corvik.find("label", re.compile(r"There is a new Padlens firmware update available now"), within=notice)
    j.screenshot("firmware-notice", notice)
    j.press(corvik.find("push button", "OK", within=notice))
    j.wait_for(lambda: not corvik.find_all("label", re.compile(r"new Padlens firmware")), "the notice to close")
    picture = corvik.find(name="Live picture")

    def paper_in_middle():
        x, y, w, h = journey.extents(picture)
        return w > 100 and min(j.grab((x + w // 2, y + h // 2, 1, 1)).getpixel((0, 0))[:3]) > 200
    j.wait_for(paper_in_middle, "Corvik2's live picture")
    corvik.quit()
    sim.quit()


journey.run(main)
