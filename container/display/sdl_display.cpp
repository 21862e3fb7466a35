/*
 * Shows the program's screen in one SDL window and turns what SDL reports into the system's own
 * mouse, keyboard and clipboard calls. Each AwaitInput works off one waiting composed key, or else
 * presents the screen if no key or mouse events are queued, waits for one event and hands it to
 * Handle. Present compares the screen and cursor with those last shown, so an unchanged screen is
 * not copied again. Clipboard text goes both ways, and the text last shared is remembered so that
 * it does not come back as new.
 */
#include <SDL.h>
#include <dlfcn.h>

#include <array>
#include <deque>
#include <stdexcept>

#include "container/display/display.h"
#include "platform/kernel/ansi.h"
#include "platform/kernel/clock.h"
#include "platform/kernel/scoped_value.h"
#include "platform/user/caret.h"
#include "platform/user/devices.h"
#include "platform/user/host.h"
#include "platform/user/input.h"

namespace {

/// The longest wait keeps the caret blinking; the shortest keeps a timer of 1 ms to a pace that a person can
/// follow.
constexpr int64_t kLongestWait = 100;
constexpr int64_t kShortestWait = 30;

// Free is part of the deleter's type, so a pointer can be made from the raw one alone. A null
// pointer is never passed to Free.
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using SdlCursor = SdlPointer<SDL_Cursor, SDL_FreeCursor>;

constexpr std::pair<SDL_Keycode, int> kSpecialKeys[]{
    {SDLK_BACKSPACE, VK_BACK}, {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},  {SDLK_PAGEUP, VK_PRIOR},  {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},      {SDLK_LEFT, VK_LEFT},     {SDLK_UP, VK_UP},         {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},      {SDLK_INSERT, VK_INSERT}, {SDLK_DELETE, VK_DELETE}, {SDLK_F4, VK_F4},
    {SDLK_LSHIFT, VK_SHIFT},   {SDLK_RSHIFT, VK_SHIFT},  {SDLK_LCTRL, VK_CONTROL}, {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
};

// A shape that is missing here becomes the arrow in MakeCursor.
constexpr std::pair<SystemCursor, SDL_SystemCursor> kCursorShapes[]{
    {IDC_CROSS, SDL_SYSTEM_CURSOR_CROSSHAIR}, {IDC_IBEAM, SDL_SYSTEM_CURSOR_IBEAM},
    {IDC_SIZE, SDL_SYSTEM_CURSOR_SIZEALL},    {IDC_SIZENESW, SDL_SYSTEM_CURSOR_SIZENESW},
    {IDC_SIZENS, SDL_SYSTEM_CURSOR_SIZENS},   {IDC_SIZENWSE, SDL_SYSTEM_CURSOR_SIZENWSE},
    {IDC_SIZEWE, SDL_SYSTEM_CURSOR_SIZEWE},   {IDC_WAIT, SDL_SYSTEM_CURSOR_WAIT},
    {IDC_NO, SDL_SYSTEM_CURSOR_NO},
};

// The two shapes that SDL lacks.
// clang-format off
constexpr std::string_view kUpArrow[]{
    "    .    ",
    "   .#.   ",
    "  .###.  ",
    " .#####. ",
    ".#######.",
    "....#....",
    "   .#.   ",
    "   .#.   ",
    "   .#.   ",
    "   .#.   ",
    "   .#.   ",
    "   ...   ",
};
constexpr std::string_view kSquare[]{
    ".........",
    ".#######.",
    ".#.....#.",
    ".#.###.#.",
    ".#.###.#.",
    ".#.###.#.",
    ".#.....#.",
    ".#######.",
    ".........",
};
// clang-format on

SdlCursor CursorFromImage(Image image, POINT hotSpot) {
    const auto [width, height] = image.size();
    // The spans rely on the rows lying one after another in memory. SDL's alpha means opacity, so
    // the transparency bits are flipped.
    for (COLORREF& pixel : std::span{image.row(0), image.row(height)}) pixel ^= kTransparent;  // into opacity
    // ABGR8888 has red in the lowest byte, as a COLORREF has. The surface borrows the image's
    // pixels, so the image must outlive it; the cursor needs neither once it is made.
    const SdlPointer<SDL_Surface, SDL_FreeSurface> surface{
        SDL_CreateRGBSurfaceWithFormatFrom(image.row(0), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888)};
    return SdlCursor{SDL_CreateColorCursor(surface.get(), hotSpot.x, hotSpot.y)};
}

SdlCursor MakeCursor(HCURSOR cursor) {
    if (const ICONINFO* icon = GetIconInfo(cursor.icon)) return CursorFromImage(icon->image, icon->hotSpot);
    // The hot spot is the arrow's tip, column 4 of 9 in the top row; the square's is its centre.
    if (cursor.system == IDC_UPARROW) return CursorFromImage(ImageFromArtwork(kUpArrow), {4, 0});
    if (cursor.system == IDC_ICON) return CursorFromImage(ImageFromArtwork(kSquare), {4, 4});
    const auto* shape =
        std::ranges::find(kCursorShapes, cursor.system, [](const auto& entry) { return entry.first; });
    return SdlCursor{
        SDL_CreateSystemCursor(shape != std::end(kCursorShapes) ? shape->second : SDL_SYSTEM_CURSOR_ARROW)};
}

// Shift and Control count on both sides, Alt only on the left: on many layouts the right one is
// AltGr, which types characters.
Modifiers ModifiersOf(unsigned state) {
    return {(state & KMOD_SHIFT) != 0, (state & KMOD_CTRL) != 0, (state & KMOD_LALT) != 0};
}

std::optional<int> SpecialKey(SDL_Keycode code) {
    const auto* found = std::ranges::find(kSpecialKeys, code, [](const auto& entry) { return entry.first; });
    return found == std::end(kSpecialKeys) ? std::nullopt : std::optional{found->second};
}

/// SDL reports what a key types as an event of its own, right after the key.
std::string TakeTypedText() {
    SDL_Event next;
    // Looks at the first queued key or text event without removing it. If that is another key's
    // event, this key typed nothing, and the event stays for Handle.
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_TEXTINPUT) != 1 || next.type != SDL_TEXTINPUT)
        return {};
    SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
    return Utf8ToAnsi(next.text.text);
}

/// SDL wakes its own wait by an event that it sends to the window over a second connection to the X server, which
/// can reach the server after the window has been destroyed over the first. The server then refuses it as a bad
/// window, and SDL hears of that only as it closes the connection, where X's own handler would end the program with
/// status 1. Set before SDL starts, since SDL puts back the handler that it found when it stops.
void IgnoreEventsForWindowsThatHaveGone() {
    // Has the layout of Xlib's XErrorEvent, so the order and types of the fields must stay as they
    // are.
    struct ErrorEvent {
        int type;
        void* display;
        unsigned long resource;
        unsigned long serial;
        unsigned char error, request, minor;
    };
    using Handler = int (*)(void*, ErrorEvent*);
    constexpr unsigned char kBadWindow = 3;
    constexpr unsigned char kSendEvent = 25;
    // Static because the handler is a plain function pointer, which can capture nothing.
    static Handler previous = nullptr;
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY);  // kept: SDL takes the same library
    const auto setHandler = x11 ? reinterpret_cast<Handler (*)(Handler)>(dlsym(x11, "XSetErrorHandler")) : nullptr;
    // Without the X11 library there is no handler to replace.
    if (!setHandler) return;
    previous = setHandler([](void* display, ErrorEvent* refusal) {
        if (refusal->error == kBadWindow && refusal->request == kSendEvent) return 0;
        return previous ? previous(display, refusal) : 0;
    });
}

class SdlDisplay : public Display {
public:
    explicit SdlDisplay(const char* title) {
        // The hints come first because SDL reads them as it starts or makes the window.
        // Click-through lets the click that brings the window to the front reach the program as
        // well.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");  // never one that shows nothing
        IgnoreEventsForWindowsThatHaveGone();
        if (SDL_Init(SDL_INIT_VIDEO) == 0)
            m_window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenSize.cx,
                                            kScreenSize.cy, 0));
        // A failed SDL_Init also ends here, since it leaves the window null.
        if (!m_window)
            throw std::runtime_error{std::string{"cannot open a window (try --headless): "} + SDL_GetError()};
    }

    ~SdlDisplay() override {
        // Both must be freed before SDL_Quit; the members' own destructors would run only after
        // it.
        m_cursor.reset();
        m_window.reset();
        SDL_Quit();
    }

    void AwaitInput(std::optional<int64_t> until) override {
        // One press or release for each call, without waiting, so that the caller can act on the
        // press before the release is passed on.
        if (!m_composedKeys.empty()) return WorkComposedKey();
        SDL_Event event;
        // SDL_HasEvents looks only at the queue, so new events must be pumped into it first. While
        // key, motion or button events are waiting, drawing is put off until they have been worked
        // off.
        SDL_PumpEvents();
        if (!SDL_HasEvents(SDL_KEYDOWN, SDL_MOUSEBUTTONUP)) Present();
        // An `until` 5 ms ahead, or already past, waits up to 30 ms; one 400 ms ahead waits up to
        // 100.
        const int64_t wait =
            until ? std::clamp(*until - GetTickCount(), kShortestWait, kLongestWait) : kLongestWait;
        if (SDL_WaitEventTimeout(&event, static_cast<int>(wait))) Handle(event);
    }

    bool HasInput() override {
        SDL_PumpEvents();
        // Events that Handle ignores count too, so true may be followed by an AwaitInput that
        // passes nothing on.
        return !m_composedKeys.empty() || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    bool closed() const override { return m_closed; }
    void KeepOpen() override { m_closed = false; }

    void Wake() override {
        // Handle ignores this event, but its arrival ends SDL_WaitEventTimeout. With no wait under
        // way it stays queued for the next one. SDL_PushEvent may be called from any thread.
        SDL_Event event{.type = SDL_USEREVENT};
        SDL_PushEvent(&event);
    }

    void ExportClipboard() override {
        if (m_syncingClipboard) return;
        const ScopedValue syncing{m_syncingClipboard, true};
        // Remembered before it is offered, so that ImportClipboard recognises the text when it
        // comes back. A clipboard without text is offered as empty.
        m_sharedText = AnsiToUtf8(GetClipboardText().value_or(""));
        SDL_SetClipboardText(m_sharedText.c_str());
    }

    /// Also when SDL has said nothing: it does not hear of every program that sets the clipboard.
    void ImportClipboard() override {
        if (m_syncingClipboard) return;
        const SdlPointer<char, SDL_free> text{SDL_GetClipboardText()};
        // An empty host clipboard, or one that holds no text, leaves the system's as it is.
        if (!text || *text == '\0' || text.get() == m_sharedText) return;
        const ScopedValue syncing{m_syncingClipboard, true};
        // Kept in the host's UTF-8 rather than as converted, so that characters which ANSI lacks
        // do not make the same text look new each time.
        m_sharedText = text.get();
        SetClipboardText(Utf8ToAnsi(text.get()));
    }

private:
    void Present() {
        if (GetCursor() != m_shownCursor) {
            m_shownCursor = GetCursor();
            // The new cursor is set before the move frees the old one, so that SDL never has its
            // current cursor taken away.
            SdlCursor cursor = MakeCursor(m_shownCursor);
            SDL_SetCursor(cursor.get());
            m_cursor = std::move(cursor);
        }
        Image screen = ScreenWithCaret();
        const SDL_Surface* surface = SDL_GetWindowSurface(m_window.get());
        // Without a surface m_shownScreen stays as it was, so the next call tries again.
        if (screen == m_shownScreen || !surface) return;
        // Copies only the area that screen and surface share, since the window's surface may have
        // another size. XBGR8888 disregards the top byte of each pixel.
        SDL_ConvertPixels(std::min(kScreenSize.cx, surface->w), std::min(kScreenSize.cy, surface->h),
                          SDL_PIXELFORMAT_XBGR8888, screen.row(0), kScreenSize.cx * 4, surface->format->format,
                          surface->pixels, surface->pitch);
        SDL_UpdateWindowSurface(m_window.get());
        m_shownScreen = std::move(screen);
    }

    void Handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: m_closed = true; break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
            case SDL_CLIPBOARDUPDATE: ImportClipboard(); break;
            case SDL_KEYDOWN: OnKeyDown(event.key.keysym); break;
            case SDL_KEYUP: OnKeyUp(event.key.keysym); break;
            // OnKeyDown has already taken the text that belongs to a key, so what arrives here was
            // composed.
            case SDL_TEXTINPUT: OnComposedText(Utf8ToAnsi(event.text.text)); break;
            case SDL_MOUSEMOTION:
                WorkMouse(MouseAction::Move, {event.motion.x, event.motion.y}, MouseButton::Left,
                          ModifiersOf(SDL_GetModState()));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: OnButton(event.button); break;
            case SDL_MOUSEWHEEL: OnWheel(event.wheel); break;
            default: break;
        }
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        // An empty image differs from the screen, so the next Present draws all of it again, as is
        // needed when the window was covered or its surface replaced.
        m_shownScreen = {};
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) ImportClipboard();
    }

    void OnKeyDown(const SDL_Keysym& key) {
        const Modifiers held = ModifiersOf(key.mod);
        // Taken even if the branches below do not use it, or it would arrive later as composed
        // text and be typed a second time.
        const std::string typed = TakeTypedText();
        const bool isAscii = key.sym >= ' ' && key.sym <= '~';
        Keystroke stroke{SpecialKey(key.sym).value_or(0), held};
        // Control+C need not type any text, so it is found by the key's own character, 'c', and no
        // typed character is added.
        if (stroke.virtualKey == 0 && isAscii && (held.control || held.alt)) {
            stroke.virtualKey = KeystrokeFor(static_cast<char>(key.sym)).virtualKey;
        } else if (stroke.virtualKey == 0 && !typed.empty()) {
            // On a US keyboard Shift+1 gives the virtual key of '1' with the character '!'. A key
            // beyond ASCII is found by what it typed instead.
            stroke = {KeystrokeFor(isAscii ? static_cast<char>(key.sym) : typed.front()).virtualKey, held,
                      typed.front()};
        }
        // The release must name the same virtual key even if the modifiers or the layout have
        // changed by then. 0 marks a press that was not passed on.
        m_keysDown[key.scancode] = stroke.virtualKey;
        if (stroke.virtualKey != 0) PressKey(stroke);
    }

    void OnKeyUp(const SDL_Keysym& key) {
        // Clearing the entry drops a release whose press was never passed on, or a second release.
        if (const int virtualKey = std::exchange(m_keysDown[key.scancode], 0))
            ReleaseKey({virtualKey, ModifiersOf(key.mod)});
    }

    /// Text that no single key typed, such as an accent and then a letter.
    void OnComposedText(std::string_view text) {
        // "ab" queues a down, a up, b down, b up, which AwaitInput works off one by one.
        for (const char character : text)
            m_composedKeys.insert(m_composedKeys.end(), {{character, true}, {character, false}});
    }

    void WorkComposedKey() {
        // The queue must not be empty, which AwaitInput has checked.
        const auto [character, down] = m_composedKeys.front();
        m_composedKeys.pop_front();
        (down ? PressKey : ReleaseKey)(KeystrokeFor(character));
    }

    static void OnButton(const SDL_MouseButtonEvent& event) {
        constexpr std::array kButtons{MouseButton::Left, MouseButton::Middle, MouseButton::Right};
        // SDL numbers left, middle and right 1 to 3, the order of kButtons; further buttons are
        // ignored.
        if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return;
        // SDL counts quick clicks in a row, so four presses give down, double click, down, double
        // click.
        const MouseAction press = event.clicks % 2 == 0 ? MouseAction::DoubleClick : MouseAction::Down;
        WorkMouse(event.state == SDL_PRESSED ? press : MouseAction::Up, {event.x, event.y},
                  kButtons[event.button - SDL_BUTTON_LEFT], ModifiersOf(SDL_GetModState()));
    }

    static void OnWheel(const SDL_MouseWheelEvent& event) {
        // A flipped wheel reports the opposite sign; turning it back makes positive mean away from
        // the person again. A purely sideways turn has 0 notches and is dropped.
        const int notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
        POINT onScreen;
        SDL_GetMouseState(&onScreen.x, &onScreen.y);
        if (notches != 0) TurnWheel(onScreen, notches, ModifiersOf(SDL_GetModState()));
    }

    SdlPointer<SDL_Window, SDL_DestroyWindow> m_window;
    bool m_closed = false;
    Image m_shownScreen;
    SdlCursor m_cursor;
    HCURSOR m_shownCursor;
    /// The virtual key that each key of the real keyboard went down as.
    std::array<int, SDL_NUM_SCANCODES> m_keysDown{};
    // Characters still to be typed, each with true for the press and false for the release.
    std::deque<std::pair<char, bool>> m_composedKeys;
    /// The host's clipboard as it was last brought in or offered.
    std::string m_sharedText;
    /// While the two clipboards are being made alike, each change of one tells the other.
    bool m_syncingClipboard = false;
};

}  // namespace

// The C linkage keeps the name unmangled, so that it can be looked up in the module. If the
// constructor throws, `display` keeps what it held.
extern "C" MX_EXPORT void OpenDisplay(std::unique_ptr<Display>& display, const char* title) {
    display = std::make_unique<SdlDisplay>(title);
}
