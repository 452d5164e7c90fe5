#!/usr/bin/python3
"""`kestrio redact` as users and scripts run it: a picture with secrets in, one with them covered out.

usage: redact_test.py PROGRAM FOLDER [unittest arguments]
"""
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

DONE, FAILED, USAGE, CANCELLED = 0, 1, 2, 3
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"
SIZE, LEFT, TOP, STEP = 20, 24, 20, 44
LINES = ["Please write to ann.lee@example.org soon", "card 4111 1111 1111 1111 exp 12/27",
         "STRIPE_KEY=sk_live_4eC39HqLyjWDarjtT1zdp7dc", "std::vector<int> a; Version 1.20.3"]
SECRETS = {"email": "ann.lee@example.org", "creditCard": "4111 1111 1111 1111",
           "apiKey": "sk_live_4eC39HqLyjWDarjtT1zdp7dc"}
BLACK = (0, 0, 0)
LONGEST_END = 2  # seconds from Ctrl-C to the end


def draw(lines, size=(900, 220)):
    """The picture, and where each text of it stands."""
    image = Image.new("RGB", size, "white")
    pen = ImageDraw.Draw(image)
    font = ImageFont.truetype(FONT, SIZE)
    width = pen.textlength("m", font=font)
    places = {}
    for number, line in enumerate(lines):
        top = TOP + number * STEP
        pen.text((LEFT, top), line, "black", font=font)
        for text in SECRETS.values():
            if text in line:
                start = LEFT + line.index(text) * width
                ink = pen.textbbox((start, top), text, font=font)
                places[text] = ink
    return image, places


class RedactTest(unittest.TestCase):
    program = Path()

    def setUp(self):
        place = tempfile.TemporaryDirectory()
        self.addCleanup(place.cleanup)
        self.place = Path(place.name)
        self.picture, self.places = draw(LINES)
        self.input = self.place / "in.png"
        self.picture.save(self.input)
        self.output = self.place / "out.png"
        self.environment = {**os.environ, "LANGUAGE": "en", "LC_ALL": "C.UTF-8", "XDG_CONFIG_HOME": str(self.place),
                            "XDG_RUNTIME_DIR": str(self.place)}

    def redact(self, *arguments, status=DONE, **variables):
        process = subprocess.run([self.program, "redact", *map(str, arguments)], capture_output=True, text=True,
                                 timeout=120, check=False, env={**self.environment, **variables})
        self.assertEqual(process.returncode, status, process.stderr)
        return process

    def found(self, *arguments):
        return json.loads(self.redact(self.input, "--list", "--json", *arguments).stdout)["detections"]

    def test_lists_each_secret_with_its_place_and_nothing_else(self):
        found = self.found()
        self.assertEqual({each["type"]: each["text"] for each in found}, SECRETS)
        for each in found:
            left, top, width, height = each["rect"]
            ink = self.places[each["text"]]
            self.assertLessEqual((left, top), ink[:2])
            self.assertTrue(left + width >= ink[2] and top + height >= ink[3], (each, ink))
            self.assertLess(width, ink[2] - ink[0] + 2 * SIZE, "takes other words")
        self.assertFalse(self.output.exists())
        lines = self.redact(self.input, "--list").stdout.splitlines()
        self.assertEqual([line.split("\t")[2] for line in lines], list(SECRETS.values()))

    def test_no_pixel_under_a_solid_mark_depends_on_the_picture(self):
        self.redact(self.input, "-o", self.output)
        boxes = [each["rect"] for each in self.found()]
        with Image.open(self.output) as image:
            covered = image.convert("RGB")
        for left, top, width, height in boxes:
            pixels = set(covered.crop((left, top, left + width, top + height)).getdata())
            self.assertEqual(pixels, {BLACK})
        # What is no secret stays as it was, bit for bit.
        rest = (0, TOP + 3 * STEP - 4, 900, 220)
        self.assertEqual(covered.crop(rest).tobytes(), self.picture.crop(rest).tobytes())
        self.assertEqual(json.loads(self.redact(self.output, "--list", "--json").stdout)["detections"], [])
        self.assertNotIn(b"example.org", self.output.read_bytes())

    def test_another_secret_of_the_same_shape_leaves_the_same_picture(self):
        other, _ = draw([line.replace("4eC39HqLyjWDarjtT1zdp7dc", "Xy7KpQ2mNv8RsT4wZa6BcD9e") for line in LINES])
        second = self.place / "second.png"
        other.save(second)
        outputs = []
        for source in (self.input, second):
            self.redact(source, "-o", self.output, "--type", "apiKey")
            left, top, width, height = json.loads(
                self.redact(source, "--list", "--json", "--type", "apiKey").stdout)["detections"][0]["rect"]
            with Image.open(self.output) as image:
                outputs.append(image.convert("RGB"))
            self.assertGreater(width, 300)
        # Where marks end may differ by what was read; within both nothing does.
        row = (left + 8, top + 4, left + width - 8, top + height - 4)
        self.assertEqual(outputs[0].crop(row).tobytes(), outputs[1].crop(row).tobytes())

    def test_types_kinds_and_own_patterns(self):
        self.assertEqual([each["type"] for each in self.found("--type", "email")], ["email"])
        before = self.picture.tobytes()
        for kind in ("blur", "pixelate"):
            self.redact(self.input, "-o", self.output, "--kind", kind)
            with Image.open(self.output) as image:
                self.assertNotEqual(image.convert("RGB").tobytes(), before)
        own = [{"id": "6F1C2A44-0F3B-4C7E-9E43-0A3F5D8E1B22", "type": "custom", "name": "Version",
                "regex": r"Version \d", "description": "", "isEnabled": True, "isBuiltIn": False}]
        settings = self.place / "kestrio"
        settings.mkdir()
        value = json.dumps(own).replace("\\", "\\\\").replace('"', '\\"')
        (settings / "kestrio.ini").write_text(f'[General]\ncom.kestrio.customPatterns="{value}"\n')
        self.assertIn("custom", [each["type"] for each in self.found()])

    def test_pictures_without_text_are_written_too(self):
        for image in (Image.new("RGB", (300, 200), "navy"), Image.new("RGBA", (64, 64), (0, 0, 0, 0)),
                      Image.new("RGB", (1, 1), "white"),
                      Image.frombytes("RGB", (200, 200), random.Random(1).randbytes(120000))):
            image.save(self.input)
            process = self.redact(self.input, "-o", self.output)
            self.assertIn("No sensitive information detected", process.stderr)
            with Image.open(self.output) as written:
                self.assertEqual(written.size, image.size)

    def test_what_is_wrong_is_said_and_nothing_is_written(self):
        for arguments, status, reason in (
                ([], USAGE, "name one picture"), ([self.input], USAGE, "-o OUTPUT"),
                ([self.input, "-o", self.output, "--list"], USAGE, "--list"),
                ([self.input, "-o", self.output, "--kind", "ink"], USAGE, "solid"),
                ([self.input, "-o", self.output, "--type", "email,name"], USAGE, "phoneNumber"),
                ([self.input, "-o", self.input], USAGE, "overwritten"),
                ([self.place / "missing.png", "-o", self.output], FAILED, "missing.png"),
                ([self.input, "-o", self.place / "none" / "out.png"], FAILED, "does not exist")):
            with self.subTest(arguments=arguments):
                process = self.redact(*arguments, status=status)
                self.assertIn(reason, process.stderr)
                self.assertEqual(len(process.stderr.splitlines()), 1)
                self.assertFalse(self.output.exists())
        process = self.redact(self.input, "-o", self.output, status=FAILED, KESTRIO_RECOGNITION=str(self.place))
        self.assertEqual(len(process.stderr.splitlines()), 1)
        self.assertFalse(self.output.exists())

    def test_ctrl_c_ends_it_soon(self):
        draw(LINES * 40, (2400, 8000))[0].save(self.input)
        with subprocess.Popen([self.program, "redact", self.input, "-o", self.output], env=self.environment,
                              stderr=subprocess.DEVNULL) as process:
            time.sleep(0.6)
            process.send_signal(signal.SIGINT)
            self.assertEqual(process.wait(LONGEST_END), CANCELLED)
        self.assertFalse(self.output.exists())


if __name__ == "__main__":
    RedactTest.program = Path(sys.argv[1]).resolve()
    unittest.main(argv=sys.argv[:1] + sys.argv[3:])
