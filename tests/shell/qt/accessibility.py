#!/usr/bin/python3
"""The window program as a screen reader user meets it, under an X server with
the accessibility bus (accessibility.sh starts both): every window and dialog
is read from the AT-SPI tree (the names and roles a reader announces), and the
whole program is driven by real key strokes (xdotool): Tab in the form's
order, the tool bar's arrows and each tool button, the rate prompt left by Esc
after a refused 0, the fields' menu by Shift+F10 and the Menu key, a
conversion and its delivery onto the clipboard. A tree that cannot be read
fails the test.

Usage: accessibility.py VELMORA FOLDER (the program runs in FOLDER)
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

VELMORA, FOLDER = sys.argv[1], sys.argv[2]
failures = []


def check(holds, what):
    print(("ok: " if holds else "FAILED: ") + what, flush=True)
    if not holds:
        failures.append(what)
    return holds


# What a reader hears of the focus: AT-SPI's focus events, as they come.
focus_events = []


def on_focus(event):
    if event.detail1:
        focus_events.append((role(event.source), name(event.source), event.source))


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(condition, seconds=10.0):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(0.05)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True, timeout=20)
    time.sleep(0.25)
    pump()


def children(node):
    try:
        count = node.get_child_count()
    except gi.repository.GLib.Error:
        return []
    found = []
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except gi.repository.GLib.Error:
            continue
        if child is not None:
            found.append(child)
    return found


def state(node, which):
    try:
        return node.get_state_set().contains(which)
    except gi.repository.GLib.Error:
        return False


def showing(node):
    return state(node, Atspi.StateType.SHOWING)


def role(node):
    try:
        return node.get_role_name()
    except gi.repository.GLib.Error:
        return "?"


def name(node):
    try:
        return node.get_name()
    except gi.repository.GLib.Error:
        return "?"


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


class Program:
    def __init__(self):
        self.process = subprocess.Popen([VELMORA], cwd=FOLDER, stdout=subprocess.DEVNULL)
        self.app = None

    def application(self):
        if self.app is None:
            desktop = Atspi.get_desktop(0)
            for app in children(desktop):
                try:
                    if app.get_process_id() == self.process.pid:
                        # Read afresh each time: no events are dispatched here
                        # that would keep a cache up to date.
                        app.set_cache_mask(Atspi.Cache.NONE)
                        self.app = app
                except gi.repository.GLib.Error:
                    continue
        return self.app

    def window(self, title):
        """The showing top-level window of the title."""
        app = self.application()
        if app is None:
            return None
        app.clear_cache()
        for window in children(app):
            if name(window) == title and showing(window):
                return window
        return None

    def wait_window(self, title, seconds=10.0):
        window = wait_for(lambda: self.window(title), seconds)
        check(window is not None, f'the window "{title}" is in the accessibility tree')
        return window

    def focused(self):
        """Role and name of the control with the keyboard focus."""
        app = self.application()
        if app is None:
            return None
        app.clear_cache()
        found = [
            node
            for window in children(app)
            if state(window, Atspi.StateType.ACTIVE) or showing(window)
            for node in walk(window)
            if showing(node) and state(node, Atspi.StateType.FOCUSED)
        ]
        # The current tab of a tab row tells it is "focused" whenever it is current.
        inner = [node for node in found if role(node) != "page tab"] or found
        return (role(inner[-1]), name(inner[-1])) if inner else None

    def end(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def controls(window):
    """(role, name) of each showing control of the window, in tree order."""
    return [(role(node), name(node)) for node in walk(window) if showing(node) and node is not window]


def expect_controls(window, expected, where):
    seen = controls(window)
    for control in expected:
        check(control in seen, f"{where} has {control[0]} \"{control[1]}\"" + ("" if control in seen else f" (it has {seen})"))


def expect_focus_after(program, key, expected, what):
    keys(*key.split())
    focused = wait_for(lambda: program.focused() == expected and expected, 3.0) or program.focused()
    check(focused == expected, f"{key} gives the focus to {what}" + ("" if focused == expected else f" (it went to {focused})"))


def xclip_text():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=10)
    return result.stdout.decode("utf-8", "replace")


def activate(title):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True, timeout=20).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowactivate", "--sync", found[0]], timeout=20)
    return bool(found)


def main():
    with open(os.path.join(FOLDER, "Saved.dat"), "w") as saved:
        saved.write("20")
    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")
    program = Program()
    try:
        run(program)
    finally:
        program.end()
    print(f"{len(failures)} checks failed")
    return 1 if failures else 0


def run(program):
    main_window = program.wait_window("Orlinex Velmora", 20.0)
    if not main_window:
        return
    check(activate("Orlinex Velmora"), "the main window is activated")
    expect_controls(main_window, [
        ("page tab", "Кратко"), ("page tab", "Полностью"),
        ("label", "Введите данные:"), ("text", "Введите данные:"),
        ("push button", "Цена"), ("push button", "Цена вкл. НДС"),
        ("filler", "Панель инструментов"),
        ("push button", "Установка НДС"), ("check box", "Поверх всех окон"), ("push button", "О программе"),
    ], "the main window")
    field = ("text", "Введите данные:")
    check(wait_for(lambda: program.focused() == field, 5.0), "the amount field has the focus at the start")

    # Tab in the form's order: the buttons, the tabs, the tool bar, the field.
    for key, expected, what in [
        ("Tab", ("push button", "Цена"), '"Цена"'),
        ("Tab", ("push button", "Цена вкл. НДС"), '"Цена вкл. НДС"'),
        ("Tab", ("page tab list", "Полностью"), "the tabs"),
        ("Tab", ("push button", "Установка НДС"), '"Установка НДС"'),
        ("Tab", ("check box", "Поверх всех окон"), '"Поверх всех окон"'),
        ("Tab", ("push button", "О программе"), '"О программе"'),
        ("Tab", field, "the amount field"),
        ("shift+Tab", ("push button", "О программе"), '"О программе" back'),
        ("Right", ("push button", "Установка НДС"), '"Установка НДС" round from the end'),
        ("Left", ("push button", "О программе"), '"О программе" round from the start'),
        ("Left", ("check box", "Поверх всех окон"), '"Поверх всех окон"'),
    ]:
        expect_focus_after(program, key, expected, what)

    # "Поверх всех окон" by Space: a reader hears it checked, then not.
    switch = next((node for node in walk(main_window) if role(node) == "check box"), None)
    for pressed in (True, False):
        keys("space")
        checked = wait_for(lambda: state(switch, Atspi.StateType.CHECKED) == pressed, 5.0)
        check(checked, f'Space leaves "Поверх всех окон" {"checked" if pressed else "unchecked"}')

    # "О программе" by Enter: its texts, closed by Enter.
    keys("Right", "Return")
    about = program.wait_window("О программе")
    if about:
        check(role(about) == "dialog", f'"О программе" is a dialog (it is a {role(about)})')
        expect_controls(about, [
            ("label", "Velmora"), ("label", "Версия 1.6"), ("label", "Разработчик - Orlinex"),
            ("label", "Предложения и замечания прошу присылать по адресу: velmora@orlinex.example. Новые версии "
                      "программы вы можете скачать на сайте https://orlinex.example/velmora"),
            ("push button", "OK"),
        ], "the About box")
        check(program.focused() == ("push button", "OK"), "OK has the About box's focus")
        keys("Return")
        check(wait_for(lambda: program.window("О программе") is None), "Enter closes the About box")

    # "Установка НДС" by Space: a refused 0, then Esc leaves with the rate kept.
    expect_focus_after(program, "Home", ("push button", "Установка НДС"), '"Установка НДС" by Home')
    keys("space")
    prompt = program.wait_window("Установка НДС")
    if prompt:
        check(role(prompt) == "dialog", f'the rate prompt is a dialog (it is a {role(prompt)})')
        expect_controls(prompt, [("label", "Введите НДС"), ("push button", "OK"), ("push button", "Cancel")],
                        "the rate prompt")
        focused = program.focused()
        check(focused is not None and focused[0] == "text", f"the prompt's field has the focus ({focused})")
        keys("0", "Return")
        warning = program.wait_window("Внимание!")
        if warning:
            expect_controls(warning, [("label", "Процентная ставка НДС должна быть больше нуля."),
                                      ("push button", "OK")], "the warning")
            keys("Return")
            check(wait_for(lambda: program.window("Внимание!") is None), "Enter closes the warning")
        if program.wait_window("Установка НДС"):
            keys("Escape")
            check(wait_for(lambda: program.window("Установка НДС") is None), "Esc closes the prompt after a refused 0")
            time.sleep(0.5)
            check(program.window("Внимание!") is None, "no warning comes after Esc")
            check(program.window("Установка НДС") is None, "the prompt stays closed")

    # The field's menu by Shift+F10 and by the Menu key.
    expect_focus_after(program, "End", ("push button", "О программе"), '"О программе" by End')
    expect_focus_after(program, "Tab", field, "the amount field from the tool bar")
    keys("1", "0", "0")
    # A popup menu is no child of the application in the tree: a reader
    # hears of it by the focus of its items.
    for key in ("shift+F10", "Menu"):
        focus_events.clear()
        keys(key)
        keys("Down")
        item = wait_for(lambda: next((event for event in focus_events if event[0] == "menu item"), None), 5.0)
        if check(item is not None, f"{key} opens the field's menu ({[event[:2] for event in focus_events]})"):
            menu = item[2].get_parent()
            items = [(role(node), name(node)) for node in children(menu)]
            check(role(menu) == "popup menu", f"the items lie in a popup menu (a {role(menu)})")
            check(items == [("menu item", "Копировать"), ("menu item", "Вырезать"), ("menu item", "Вставить"),
                            ("menu item", "Отменить")], f"the menu's items are read as such ({items})")
            focus_events.clear()
            keys("Escape")
            check(wait_for(lambda: program.focused() == field, 5.0), f"Esc closes the menu opened by {key}")
    check(wait_for(lambda: program.focused() == field, 3.0), "the field has the focus after the menu")

    # A conversion; the result dialog's buttons in tab order; Enter on "В буфер обмена".
    keys("Return")
    result = program.wait_window("Итог преобразований")
    if result:
        phrase = "100,00 руб., НДС- 20,00 руб., итого 120,00 руб. (Сто двадцать рублей, 00 коп.)"
        check(role(result) == "dialog", f"the result dialog is a dialog (it is a {role(result)})")
        expect_controls(result, [("text", "Итог"), ("push button", "В Word"), ("push button", "В Excel"),
                                 ("push button", "В буфер обмена"), ("push button", "Отмена")], "the result dialog")
        memo = next((node for node in walk(result) if role(node) == "text"), None)
        if memo is not None:
            text = memo.get_text(0, -1).replace("\u00a0", " ")
            check(text == phrase, f"the phrase is read at the rate kept through Esc ({text})")
        check(program.focused() == ("push button", "В Word"), '"В Word" has the focus at the opening')
        for expected in ("В Excel", "В буфер обмена", "Отмена"):
            expect_focus_after(program, "Tab", ("push button", expected), f'"{expected}"')
        expect_focus_after(program, "shift+Tab", ("push button", "В буфер обмена"), '"В буфер обмена" back')
        keys("Return")
        check(wait_for(lambda: program.window("Итог преобразований") is None), "Enter on the button closes the dialog")
        copied = wait_for(lambda: xclip_text() == phrase and phrase, 5.0) or xclip_text()
        check(copied == phrase, f"the clipboard holds the phrase ({copied})")

    # Ctrl+Tab to "Кратко", whose field takes the focus.
    expect_focus_after(program, "ctrl+Tab", ("text", "Сумма"), 'the field of "Кратко"')
    expect_focus_after(program, "Tab", ("push button", "Прописью"), '"Прописью"')

    # Closed from the keyboard, the window keeps the rate it had.
    keys("alt+F4")
    try:
        program.process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        pass
    check(program.process.poll() == 0, "Alt+F4 ends the program with status 0")
    with open(os.path.join(FOLDER, "Saved.dat")) as saved:
        kept = saved.read()
    check(kept == "20", f"Saved.dat keeps 20 (it holds {kept!r})")


if __name__ == "__main__":
    sys.exit(main())
