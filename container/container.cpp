#include "container/container.h"

#include "container/script/literals.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/scoped_value.h"
#include "platform/user/message_box.h"
#include "platform/user/queue.h"

Container::Container(std::ostream& output, Display* display, std::ostream& problems)
    : m_output(output), m_problems(problems), m_display(display) {}

void Container::Run(Script& script) {
    const ScopedValue running{m_script, &script};
    RunMessageLoop([] { return false; }, [this](const MSG& msg) { return m_form.PreTranslateMessage(msg); });
    if (m_syntaxError) std::rethrow_exception(std::exchange(m_syntaxError, nullptr));
    script.Finish();
}

void Container::RunUntilIdle() {
    ::RunUntilIdle([this](const MSG& msg) { return m_form.PreTranslateMessage(msg); });
}

bool Container::ProvideInput() {
    if (m_display && m_display->closed() && MayClose()) return false;
    if (const Action step = NextStep()) {
        EXCEPINFO error;
        if (FAILED(CatchErrors([&] { step(*this); }, &error))) PrintError(error);
        return true;
    }
    if (m_syntaxError) return false;
    // The end of a headless script closes the form as the window does, once; what that posts is delivered first.
    if (!m_display) return !std::exchange(m_closed, true) && MayClose();
    m_display->AwaitInput(NextTimerDue());
    return true;
}

bool Container::MayClose() {
    EXCEPINFO error;
    if (FAILED(CatchErrors([&] { m_sources.SaveChanges(); }, &error)))
        return StayOpen("The changes could not be saved: " + error.description);
    // Such a change waits for a new row, which the form may offer no way to make: a second close gives it up.
    const std::string holder = m_form.HolderOfUnsavedChange();
    if (holder.empty() || std::exchange(m_warnedOfUnsavedChange, true)) return true;
    return StayOpen("What was typed in " + holder + " has no row to be saved in.",
                    " Add a new row for it, or close the window again to give it up.");
}

bool Container::StayOpen(const std::string& reason, std::string_view remedy) {
    if (!m_display) {
        m_problems << "mxcontainer: given up at the end of the script. " << reason << '\n';  // nobody can be asked
        return true;
    }
    m_display->KeepOpen();
    MessageBox(reason + std::string{remedy}, "Lumiset");
    return false;
}

Action Container::NextStep() {
    if (!m_steps.empty()) {
        Action step = std::move(m_steps.front());
        m_steps.pop_front();
        return step;
    }
    try {
        if (m_script && !m_syntaxError) return m_script->Next();
    } catch (const SyntaxError&) {
        m_syntaxError = std::current_exception();  // a control's modal loop may lie between here and Run
    }
    return {};
}

void Container::PassTime(int64_t until) {
    const int64_t stop = std::min(until, NextTimerDue().value_or(until));
    if (m_display) {
        m_display->AwaitInput(stop);
    } else {
        AdvanceClock(std::max<int64_t>(0, stop - GetTickCount()));
    }
}

void Container::Print(std::string_view line) {
    m_output << line << std::endl;
    if (m_script) m_script->Printed(line);
}

void Container::PrintError(const EXCEPINFO& error) {
    const bool isControlError = (error.scode & 0xFFFF0000) == kControlErrors || HIWORD(error.scode) == 0;
    Print("error " + (isControlError ? std::to_string(LOWORD(error.scode)) : Hexadecimal(error.scode, 8)) + ' ' +
          Quote(error.description));
    m_printedError = true;
}

void Container::OnBeep() {
    if (m_tracer.IsTraced(Form::kName, Tracer::kBeep)) Print("beep");
}

void Container::OnDialogOpened(std::string_view caption) {
    Print("dialog " + Quote(caption));
}

bool Container::OnMessageBox(std::string_view text) {
    Print("message " + Quote(text));
    return m_display != nullptr;
}

void Container::OnHelp(std::string_view file, uint32_t context) {
    if (m_tracer.IsTraced(Form::kName, Tracer::kHelp)) Print("help " + Quote(file) + ' ' + std::to_string(context));
}

void Container::OnClipboardChanged() {
    if (m_display) m_display->ExportClipboard();
}

void Container::OnClipboardWanted() {
    if (m_display) m_display->ImportClipboard();
}
