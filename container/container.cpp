#include "container/container.h"

#include "container/script/literals.h"
#include "container/unsaved_changes.h"
#include "platform/framework/stock.h"
#include "platform/kernel/ansi.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/scoped_value.h"
#include "platform/user/message_box.h"
#include "platform/user/queue.h"

Container::Container(std::ostream& output, Display* display, std::string title, std::ostream& problems)
    : m_output(output), m_problems(problems), m_display(display), m_title(std::move(title)) {}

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
    // Once the form has agreed to close, every loop ends: those of the boxes and frames that are open, and the
    // form's.
    if (m_closing) return false;
    if (m_display && m_display->closed()) {
        m_display->KeepOpen();  // until the form agrees; a close while it asks is the same close
        if (!m_confirmingClose && ConfirmClose()) {
            m_closing = true;
            return false;
        }
    }
    if (const Action step = NextStep()) {
        EXCEPINFO error;
        if (FAILED(CatchErrors([&] { step(*this); }, &error))) PrintError(error);
        return true;
    }
    if (m_syntaxError) return false;
    // The end of a headless script closes the form as the window does, once; what that posts is delivered first.
    if (!m_display) return !std::exchange(m_closed, true) && ConfirmClose();
    m_display->AwaitInput(NextTimerDue());
    return true;
}

bool Container::ConfirmClose() {
    const ScopedValue confirming{m_confirmingClose, true};
    const std::vector<std::string> losses = UnsavedChanges{m_form, m_sources}.Save();
    if (losses.empty()) return true;
    if (!m_display) {
        for (const std::string& loss : losses)
            m_problems << "mxcontainer: given up at the end of the script. " << AnsiToUtf8(loss) << '\n';
        return true;  // nobody can be asked
    }
    std::string text = losses.size() == 1 ? "This change cannot be saved:" : "These changes cannot be saved:";
    for (const std::string& loss : UnsavedChanges::Summarised(losses)) text += "\n" + loss;
    text += losses.size() == 1 ? "\n\nClose without saving it?" : "\n\nClose without saving them?";
    return MessageBox(text, m_title, MB_YESNO | MB_DEFBUTTON2) == IDYES;
}

void Container::OnEvent(const Site& site, const Member& event, std::span<Variant> arguments) {
    constexpr size_t kDescription = 1;
    constexpr size_t kCode = 2;
    const bool isDataError = event.id == DISPID_ERROREVENT && arguments.size() > kCode;
    const std::string given = isDataError ? arguments[kDescription].As<std::string>() : "";
    m_tracer.OnEvent(site, event, arguments);
    if (!isDataError) return;
    const auto code = static_cast<HRESULT>(arguments[kCode].As<int32_t>());
    const UnsavedChanges changes{m_form, m_sources};
    // A program's handler that has put its own words there has the last word.
    if (arguments[kDescription].As<std::string>() == given)
        arguments[kDescription] = changes.DescribeFailure(site, code, given);
    if (const Ref<Site> field = changes.RefusedField(site, code)) m_form.FocusRefusedField(*field);
}

Action Container::NextStep() {
    if (!m_steps.empty()) {
        Action step = std::move(m_steps.front());
        m_steps.pop_front();
        return step;
    }
    // What the person did while the next line had not come, or a signal such as the close cut short the wait for
    // it, comes before it.
    if (m_script && m_script->interrupted() && m_display && m_display->HasInput()) return {};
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
