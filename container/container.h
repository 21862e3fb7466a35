#pragma once

#include <deque>
#include <iostream>
#include <ostream>

#include "container/data/sources.h"
#include "container/display/display.h"
#include "container/form/form.h"
#include "container/script/script.h"
#include "container/tracer.h"
#include "platform/user/host.h"

/// A form, and the script and the person that work it.
///
/// The script does not drive the message loop; the loop drives the script. Whenever the queue runs dry, also inside
/// a menu or a modal dialog, it gets the next command, and after the last one the person's input.
class Container : public Host, FormObserver {
public:
    /// Without a display the container is headless, and says on `problems` what it gives up at the end. The title
    /// is the form's, and every message box has it.
    explicit Container(std::ostream& output, Display* display = nullptr, std::string title = "Lumiset",
                       std::ostream& problems = std::cerr);

    /// Returns after the last command, or with a display when the person closes it. Throws the script's
    /// SyntaxError.
    void Run(Script& script);
    /// Delivers the messages that a caller has caused itself.
    void RunUntilIdle();

    bool printedError() const { return m_printedError; }

    /// Whether the form may close, as the person closing the window asks. What the bound controls have changed is
    /// saved first. Whatever closing would still give up, because its save failed or because it has no row to go
    /// to, a message box names, field by field, asking whether to close without it: No, the default, keeps the form
    /// open. Every close asks again, and a close with nothing to give up asks nothing.
    bool ConfirmClose();

    // For the commands.

    Form& form() { return m_form; }
    Sources& sources() { return m_sources; }
    Tracer& tracer() { return m_tracer; }
    std::string PathOf(std::string_view file) const { return m_script->PathOf(file); }

    /// Queues a further step of the running command, for when the message queue has run dry again.
    void Then(Action step) { m_steps.push_back(std::move(step)); }
    /// Lets time pass until the tick count, or until a timer is due if that is sooner.
    void PassTime(int64_t until);

    void Print(std::string_view line);
    /// From a script's value to what it stands for, and back.
    Variant Evaluate(const Token& token);
    std::string Format(const Variant& value) const;

private:
    bool ProvideInput() override;
    void OnBeep() override;
    void OnMenuOpened() override { Print("menu"); }
    void OnClipboardChanged() override;
    void OnClipboardWanted() override;
    void OnDialogOpened(std::string_view caption) override;
    bool OnMessageBox(std::string_view text) override;
    void OnHelp(std::string_view file, uint32_t context) override;
    std::string title() const override { return m_title; }

    /// The tracer hears the controls first. Then the form puts its own words into a data error that still has the
    /// control's.
    void OnEvent(const Site& site, const Member& event, std::span<Variant> arguments) override;
    void OnPropertyChanged(const Site& site, DISPID id) override { m_tracer.OnPropertyChanged(site, id); }
    void OnNotification(const Site& site, int code) override { m_tracer.OnNotification(site, code); }

    Action NextStep();
    void PrintError(const EXCEPINFO& error);
    Variant LoadPicture(const Token& token);
    std::string FormatObject(const Ref<IUnknown>& object) const;
    std::string NameOf(HWND hwnd) const;

    std::ostream& m_output;
    std::ostream& m_problems;
    Display* m_display;
    const std::string m_title;
    Script* m_script = nullptr;
    std::deque<Action> m_steps;
    std::exception_ptr m_syntaxError;
    bool m_printedError = false;
    bool m_confirmingClose = false;
    /// With a display, once the person's close has been agreed to.
    bool m_closing = false;
    /// Headless, once the script has ended.
    bool m_closed = false;
    /// The file that each picture came from, by its contents, which is all that a control keeps.
    std::map<Bytes, std::string> m_pictureFiles;
    Sources m_sources;
    Tracer m_tracer{*this};
    Form m_form{*this};
};
