"""What the class page journeys share: a class filled with students and a
teacher straight in the class database, and student devices
(kiru-student-sim) on the class port with their event lines collected."""

import os
import socket
import sqlite3
import subprocess
import threading

from classwin_common import database


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def seed_class(j, subject, students, teacher):
    """Gives the class `subject` (made by the teacher, so the database
    exists) no password, the students [(first, last, id)] (female and male
    in turn) and the profile the teacher's (first, last) name."""
    with sqlite3.connect(database(j)) as db:
        (cid,) = db.execute("SELECT cid FROM Class WHERE subject = ?", (subject,)).fetchone()
        db.execute("UPDATE Class SET password = '' WHERE cid = ?", (cid,))
        for gender, (first, last, sid) in enumerate(students):
            row = db.execute("INSERT INTO Student (firstName, lastName, studentId, gender) VALUES (?, ?, ?, ?)",
                             (first, last, sid, gender % 2))
            db.execute("INSERT INTO ClassStudent (cid, sid) VALUES (?, ?)", (cid, row.lastrowid))
        db.execute("UPDATE Profile SET teacherFirstName = ?, teacherLastName = ?", teacher)


class Simulator:
    """kiru-student-sim with its event lines collected."""

    def __init__(self, j, port, ids):
        program = os.path.join(j.build, "tools", "kiru-student-sim")
        self.process = subprocess.Popen([program, "--port", str(port), "--ids", ",".join(ids), "--ping-ms", "2000"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.lines = []
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.append(line.strip())

    def events(self, prefix):
        return [line for line in list(self.lines) if line.startswith(prefix)]

    def say(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()

    def stop(self):
        if self.process.poll() is None:
            self.say("quit")
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
