"""Tarnovel as a screen reader meets it, through AT-SPI alone.

Run by run-atspi.sh inside a private desktop: starts the program with
accessibility on, reads names, roles and descriptions as Orca would, does a
whole white-spot calculation through AT-SPI actions and reads the figures.
"""
import os
import subprocess
import sys
import time

import pyatspi

PROGRAM = sys.argv[1]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, flush=True)


def check(condition, message):
    if not condition:
        fail(message)
    return condition


def descendants(acc):
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def wait_for(what, find, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    raise SystemExit("FAIL: " + what + " never appeared")


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def window(app, title):
    def find():
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        return None
    return wait_for("window " + repr(title), find)


def controls(win, role):
    return [a for a in descendants(win) if a.getRoleName() == role]


def named(win, role, name):
    for a in controls(win, role):
        if a.name == name:
            return a
    fail("no %s named %r in %r; there are %r" % (role, name, win.name, [a.name for a in controls(win, role)]))
    return None


def press(acc):
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "Press", "click", "toggle", "Toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def set_text(acc, value):
    acc.queryEditableText().setTextContents(value)


def every_control_is_named(win):
    for a in descendants(win):
        role = a.getRoleName()
        if role in ("push button", "radio button", "text") and not a.name.strip():
            fail("%s in %r has no name" % (role, win.name))
        if a.name != a.name.strip():
            fail("%s %r in %r has blanks around its name" % (role, a.name, win.name))


def images(win):
    return controls(win, "image")


def same(a, b):
    return a is not None and b is not None and a.name == b.name and a.getRoleName() == b.getRoleName()


def first_tab_is_announced(ich, field):
    """A screen reader speaks a field when its focus event comes first; a
    caret move reported before it makes the reader read the empty text."""
    from gi.repository import GLib
    aquarium = named(ich, "radio button", "ตู้กระจก (นิ้ว)")
    if aquarium is None or field is None:
        return
    aquarium.queryComponent().grabFocus()
    wait_for("focus on the aquarium option",
             lambda: True if aquarium.getState().contains(pyatspi.STATE_FOCUSED) else None, 5)
    events = []

    def heard(event):
        events.append((event.type, event.source, event.detail1))

    kinds = ("object:state-changed:focused", "object:text-caret-moved")
    pyatspi.Registry.registerEventListener(heard, *kinds)
    context = GLib.MainContext.default()
    try:
        pyatspi.Registry.generateKeyboardEvent(23, None, pyatspi.KEY_PRESSRELEASE)  # Tab
        end = time.time() + 3
        while time.time() < end and not field.getState().contains(pyatspi.STATE_FOCUSED):
            context.iteration(False)
            time.sleep(0.01)
        end = time.time() + 0.5
        while time.time() < end:
            context.iteration(False)
            time.sleep(0.01)
    finally:
        pyatspi.Registry.deregisterEventListener(heard, *kinds)
    heard_first = [(kind, source.name) for kind, source, _ in events if same(source, field)]
    print("first Tab into %r: %r" % (field.name, heard_first), flush=True)
    focus = [i for i, (kind, source, on) in enumerate(events)
             if kind.startswith("object:state-changed:focused") and on == 1 and same(source, field)]
    if check(focus, "Tab from the aquarium option did not reach %r" % field.name):
        early = [kind for kind, source, _ in events[:focus[0]] if kind.startswith("object:text-caret-moved")
                 and same(source, field)]
        check(not early, "the first Tab into %r reports a caret move before the focus" % field.name)


def plain(text):
    return "".join(c for c in text if c not in "\u2060\u180e")


def copy_is_told(win):
    """Copy result is told as a notification showing, which Orca speaks
    whatever has the focus."""
    from gi.repository import GLib
    items = [m for m in controls(win, "menu item") if plain(m.name).startswith("คัดลอกผลการคำนวณ")]
    if not check(items, "no Copy result item: %r" % [m.name for m in controls(win, "menu item")]):
        return
    events = []

    def heard(event):
        events.append((event.source.getRoleName(), plain(event.source.name), event.detail1))

    kind = "object:state-changed:showing"
    pyatspi.Registry.registerEventListener(heard, kind)
    context = GLib.MainContext.default()
    try:
        press(items[0])
        end = time.time() + 3
        while time.time() < end and not events:
            context.iteration(False)
            time.sleep(0.01)
    finally:
        pyatspi.Registry.deregisterEventListener(heard, kind)
    print("Copy result told: %r" % events, flush=True)
    check(("notification", "คัดลอกผลแล้ว วางในโปรแกรมอื่นได้ (Result copied)", 1) in events,
          "Copy result was not told as a notification: %r" % events)


BOUNDARIES = ("CHAR", "WORD_START", "WORD_END", "SENTENCE_START", "SENTENCE_END", "LINE_START", "LINE_END")


def pieces_answer_at_the_end(field):
    """Ctrl+Right at the end of a field makes a reader ask for the word there;
    every kind of piece at the end and past it must come back at once."""
    t = field.queryText()
    n = t.characterCount
    whole = t.getText(0, n)
    for name in BOUNDARIES:
        kind = getattr(pyatspi, "TEXT_BOUNDARY_" + name)
        for offset in (n, n + 1):
            for ask in ("getTextAtOffset", "getTextBeforeOffset", "getTextAfterOffset"):
                where = "%s(%d, %s) in %r (%r)" % (ask, offset, name, field.name, whole)
                began = time.time()
                try:
                    piece, start, end = list(getattr(t, ask)(offset, kind))[:3]
                except Exception as e:
                    fail("%s: no answer: %s" % (where, e))
                    return
                check(time.time() - began < 1, "%s took %.1f s" % (where, time.time() - began))
                check(0 <= start <= end <= n and whole[start:end] == piece,
                      "%s gave %r at %d-%d" % (where, piece, start, end))
    word = list(t.getTextAtOffset(n, pyatspi.TEXT_BOUNDARY_WORD_START))[0]
    check(word.strip() and whole.endswith(word), "the word at the end of %r is %r" % (whole, word))


def attribute_runs_cover(field):
    """A reader builds the spoken line from attribute runs; a run of no length
    drops the last character ("7065" heard as "706")."""
    t = field.queryText()
    n = t.characterCount
    for offset in range(n + 1):
        for ask in ("getAttributes", "getAttributeRun"):
            args = (offset,) if ask == "getAttributes" else (offset, False)
            _, start, end = list(getattr(t, ask)(*args))[:3]
            check((start, end) == (0, n), "%s(%d) of %r: run %d-%d" % (ask, offset, field.name, start, end))


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    env.pop("AT_SPI_BUS_ADDRESS", None)
    program = subprocess.Popen([PROGRAM], env=env)
    try:
        app = wait_for("the program on the accessibility bus", lambda: application(program.pid))
        run(app)
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    if failures:
        print("%d failed" % len(failures))
        return 1
    print("all AT-SPI checks passed")
    return 0


def run(app):
    # Home: 38 named topic buttons, frames named by their own trimmed titles,
    # frame icons silent.
    home = window(app, "Tarnovel V1.2")
    buttons = controls(home, "push button")
    check(len(buttons) == 38, "home has %d buttons, not 38" % len(buttons))
    for b in buttons:
        check(b.name.strip() != "", "a home button has no name")
    panels = [p.name for p in controls(home, "panel") if p.name]
    check("โรคที่เกิดจากพยาธิและปรสิตภายนอก" in panels, "home frame titles: %r" % panels)
    for name in panels:
        check(name == name.strip(), "home frame %r keeps its blanks" % name)
    icons = images(home)
    check(len(icons) == 7, "home shows %d images, not the 7 frame icons" % len(icons))
    for icon in icons:
        check(icon.name == "", "frame icon repeats %r" % icon.name)

    # White spot, opened by the topic button's own action.
    press(named(home, "push button", "จุดขาว") or buttons[0])
    ich = window(app, "Tarnovel V1.2 - White Spot (Ich)")
    for title in ("โรคจุดขาว", "ชื่อยา", "ขนาดภาชนะที่ใช้เลี้ยง", "ปริมาตรน้ำ", "คำแนะนำในการรักษา"):
        named(ich, "panel", title)
    fields = {f.name: f for f in controls(ich, "text")}
    for name in ("ตู้กระจก กว้าง นิ้ว", "ตู้กระจก ยาว นิ้ว", "ตู้กระจก สูง นิ้ว", "บ่อสี่เหลี่ยม ลึก เมตร",
                 "บ่อทรงกลม รัศมี เมตร", "บ่อทรงกลม ลึก เมตร", "ปริมาตร ลิตร"):
        check(name in fields, "no field named %r; fields: %r" % (name, sorted(fields)))
    volume = fields.get("ปริมาตร ลิตร")
    if volume is not None:
        check(volume.description.startswith("ผลการคำนวณ"), "volume not described as a result: %r" % volume.description)
        # A result is read, selected and copied, never typed over.
        state = volume.getState()
        check(not state.contains(pyatspi.STATE_EDITABLE) and state.contains(pyatspi.STATE_FOCUSABLE),
              "the volume field should be read-only and focusable")
    for f in controls(ich, "text"):
        if f.name.startswith("ตู้กระจก") or f.name.startswith("บ่อ"):
            check(f.description == "", "measurement %r described as %r" % (f.name, f.description))
    doses = [f for f in controls(ich, "text") if "Formalin" in f.description and "แช่นาน 1 ชั่วโมง" in f.description]
    check(len(doses) == 2, "the Formalin dose fields do not carry their sentence")
    pictures = [i for i in images(ich) if i.name]
    check(len(pictures) == 1 and pictures[0].name == "โรคจุดขาว", "pictures: %r" % [p.name for p in pictures])
    if pictures:
        # Its own words of what it shows, not the general "picture about <title>",
        # and none of the invisible marks that only steer line breaking.
        described = pictures[0].description
        check(described and not described.startswith("ภาพประกอบเรื่อง"), "picture undescribed: %r" % described)
        check(not any(c in described for c in "\u2060\u180e\u00a0"), "picture description carries joiners: %r" % described)
    for bullet in images(ich):
        if bullet not in pictures:
            check(bullet.name == "", "bullet repeats %r" % bullet.name)

    first_tab_is_announced(ich, fields.get("ตู้กระจก กว้าง นิ้ว"))

    # A whole calculation through AT-SPI: the aquarium, 24 x 12 x 16 inches,
    # Malachite Green, Analyze!, then read the figures back.
    set_text(fields["ตู้กระจก กว้าง นิ้ว"], "24")
    set_text(fields["ตู้กระจก ยาว นิ้ว"], "12")
    set_text(fields["ตู้กระจก สูง นิ้ว"], "16")
    press(named(ich, "radio button", "Malachite Green"))
    press(named(ich, "push button", "Analyze!"))
    deadline = time.time() + 10
    while time.time() < deadline and text_of(volume) == "0":
        time.sleep(0.1)
    check(text_of(volume) == "73.728", "volume read back as %r" % text_of(volume))
    check(volume.getState().contains(pyatspi.STATE_FOCUSED), "the volume is not announced (no focus)")
    pieces_answer_at_the_end(volume)
    attribute_runs_cover(volume)
    pieces_answer_at_the_end(fields["ตู้กระจก กว้าง นิ้ว"])
    copy_is_told(ich)
    malachite = [f for f in controls(ich, "text") if "Malachite Green ในอัตราส่วน" in f.description]
    check(len(malachite) == 1 and text_of(malachite[0]) == "0.0110592",
          "Malachite Green dose read back as %r" % [text_of(f) for f in malachite])

    plan_steps_read_as_sentences(app, ich)

    # Back to a fresh home, then the aquarium calculator.
    press(named(ich, "push button", "Back!"))
    home = window(app, "Tarnovel V1.2")
    # Back where the user came from: focus on the white spot button.
    came_from = named(home, "push button", "จุดขาว")
    if came_from is not None:
        deadline = time.time() + 5
        while time.time() < deadline and not came_from.getState().contains(pyatspi.STATE_FOCUSED):
            time.sleep(0.1)
        check(came_from.getState().contains(pyatspi.STATE_FOCUSED), "after Back! the white spot button has no focus")
    calculator_button = [b for b in controls(home, "push button") if b.name.startswith("คำนวณปริมาตรน้ำในตู้")]
    check(calculator_button, "no aquarium calculator button")
    if calculator_button:
        press(calculator_button[0])
        cal = window(app, "Tarnovel V1.2 - Aquarium Calculate")
        every_control_is_named(cal)
        named(cal, "push button", "GO!")
        named(cal, "push button", "Back!")
        named(cal, "panel", "ปริมาตรน้ำ")
        results = [f for f in controls(cal, "text") if f.description.startswith("ผลการคำนวณ")]
        check(len(results) == 10, "%d calculator results described, not 10" % len(results))
        for bullet in images(cal):
            check(bullet.name == "", "calculator bullet repeats %r" % bullet.name)
        press(named(cal, "push button", "Back!"))
        home = window(app, "Tarnovel V1.2")

    # A reading page: its texts are there to be focused and read.
    page_button = [b for b in controls(home, "push button") if b.name.startswith("การเตรียมน้ำ")]
    check(page_button, "no water page button: %r" % [b.name for b in controls(home, "push button")])
    if page_button:
        press(page_button[0])
        page = window(app, "Tarnovel V1.2 - Water Prepare")
        table = sorted((a.getRoleName(), a.name[:20]) for a in descendants(page)
                       if a.getRoleName() in ("push button", "panel", "label", "image", "text"))
        print("water page:", table, flush=True)
        texts = [a for a in controls(page, "label") if a.getState().contains(pyatspi.STATE_FOCUSABLE)]
        check(texts, "no page text can take focus")
        for t in texts:
            check(len(t.name) > 20, "a page text reads as %r" % t.name)
        press(named(page, "push button", "Back!"))
        home = window(app, "Tarnovel V1.2")

    references_read_whole(app, home)


def plan_steps_read_as_sentences(app, ich):
    """The plan's steps: a table named for them whose tick cell reads the
    whole row, when and then what, as a screen reader meets it first."""
    opens = [b for b in controls(ich, "push button") if plain(b.name).startswith("วางแผนการรักษา")]
    if not check(opens, "no plan button: %r" % [b.name for b in controls(ich, "push button")]):
        return

    def shown_plan():
        for i in range(app.childCount):
            w = app.getChildAtIndex(i)
            if (w is not None and w.name.startswith("Tarnovel V1.2 - Treatment Plan")
                    and w.getState().contains(pyatspi.STATE_SHOWING)):
                return w
        return None

    press(opens[0])
    plan = wait_for("the plan window", shown_plan)
    tables = controls(plan, "table")
    if not check(len(tables) == 1 and tables[0].name == "ขั้นตอนการรักษา",
                 "the plan's tables: %r" % [t.name for t in tables]):
        return
    table = tables[0].queryTable()
    check(table.nRows >= 3 and table.nColumns == 4, "the steps are %d x %d" % (table.nRows, table.nColumns))
    for row in range(table.nRows):
        cells = [table.getAccessibleAt(row, column) for column in range(4)]
        sentence = " ".join(plain(c.name) for c in cells[1:])
        check(cells[3].name.strip() and plain(cells[0].name) == sentence,
              "step %d reads %r beside %r" % (row, cells[0].name, sentence))
    print("plan, first step: %r" % table.getAccessibleAt(0, 0).name, flush=True)
    # A list box is heard with its chosen entry, which Qt gives as its name
    # but a screen reader reads from its description.
    boxes = controls(plan, "combo box")
    check(len(boxes) == 4, "the plan has %d list boxes" % len(boxes))
    for box in boxes:
        check(box.name and box.description == box.name,
              "list box %r is described as %r" % (box.name, box.description))


def references_read_whole(app, home):
    """The dose references: a text offered whole and line by line, focused
    when the window opens; Escape closes the window."""
    items = [m for m in controls(home, "menu item") if m.name == "Dose References"]
    if not check(items, "no Dose References item: %r" % [m.name for m in controls(home, "menu item")]):
        return
    press(items[0])
    refs = window(app, "Tarnovel V1.2 - Dose References")
    # Qt offers a read-only text browser as a label that takes focus and
    # has a text with a caret.
    texts = [t for t in descendants(refs) if t.getState().contains(pyatspi.STATE_FOCUSABLE)
             and t.getRoleName() in ("text", "label")]
    if not check(len(texts) == 1, "the references offer %d texts to focus" % len(texts)):
        return
    body = texts[0]
    check(body.name == "แหล่งอ้างอิงขนาดยา", "the references text is named %r" % body.name)
    whole = text_of(body)
    print("references: %d characters" % len(whole), flush=True)
    check(len(whole) > 1000 and "Formalin" in whole and "Fish Hatchery Management" in whole,
          "the references read as %r" % whole[:80])
    t = body.queryText()
    line, start, end = list(t.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START))[:3]
    check(start == 0 and 0 < end < len(whole) and whole.startswith(line),
          "the first line of the references is %r (%d-%d)" % (line, start, end))
    deadline = time.time() + 5
    while time.time() < deadline and not body.getState().contains(pyatspi.STATE_FOCUSED):
        time.sleep(0.1)
    if check(body.getState().contains(pyatspi.STATE_FOCUSED), "the references text has no focus at open"):
        pyatspi.Registry.generateKeyboardEvent(9, None, pyatspi.KEY_PRESSRELEASE)  # Escape
        deadline = time.time() + 5
        while time.time() < deadline and refs.getState().contains(pyatspi.STATE_SHOWING):
            time.sleep(0.1)
        check(not refs.getState().contains(pyatspi.STATE_SHOWING), "Escape left the references open")


if __name__ == "__main__":
    sys.exit(main())
