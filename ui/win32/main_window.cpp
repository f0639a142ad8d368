/*
 * Creates the fixed-size main window and its children from the kControls table, each child with
 * the ID kFirstControlId plus its index. A Convert button click reaches RunConvertCommand through
 * Win32ConvertView, which reads and writes the edit boxes as GBK text. CreateMainWindow sets
 * mainWindow and closing; WM_CLOSE and WM_DESTROY set them back, and MainWindowOpen checks them so
 * a conversion can tell whether its window still stands. Tab, Shift+Tab, Escape and F1 are handled
 * in PreTranslateWindowKey, which the message loop must call before dispatching a message. The
 * focused child is remembered when the window goes inactive and restored when it becomes active
 * again.
 */
#include "ui/win32/main_window.h"

#include <cstddef>
#include <string>

#include "convert/runtime.h"
#include "ui/logic/convert_command.h"
#include "ui/logic/fatal_report.h"
#include "ui/logic/link_html.h"
#include "ui/logic/window_layout.h"
#include "ui/win32/edit_box_name.h"
#include "ui/win32/failed_allocation.h"
#include "ui/win32/link_box_control.h"
#include "ui/win32/utf8_address.h"
#include "text/text_conversion_windows.h"

namespace korimbo {
namespace {

// Without a sizing frame or maximize box, the window keeps kFrameWidth by kFrameHeight and the
// fixed control layout fits it.
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kIconResource = 1;

// The only window that PreTranslateWindowKey and MainWindowOpen accept. It is null before creation
// and after WM_DESTROY.
HWND mainWindow = nullptr;
bool closing = false;
// This may be stale by the time it is used, so RestoreFocus checks it first.
HWND focusWhenDeactivated = nullptr;

// The control's ID: its place in kControls after kFirstControlId.
int ControlId(std::size_t index)
{
    return kFirstControlId + static_cast<int>(index);
}

// Gives null if the window has no child with that ID.
HWND Control(HWND window, std::size_t index)
{
    return GetDlgItem(window, ControlId(index));
}

// The control with `role` (and `form`, for the roles that serve one form).
HWND Control(HWND window, ControlRole role, OutputKind form = OutputKind::RealAddress)
{
    return Control(window, ControlIndex(role, form));
}

std::wstring EditText(HWND box)
{
    // The +1 leaves room for the terminating zero. The resize then trims to what was actually
    // copied, which can be less than the length reported: "abc" gives a buffer of 4 and a string
    // of 3.
    const std::size_t length = static_cast<std::size_t>(GetWindowTextLengthW(box)) + 1;
    if (length > std::wstring().max_size()) // on 32-bit Windows a std::wstring holds less than 2^29
        throw AllocationFailure(static_cast<unsigned long long>(length) * sizeof(wchar_t));
    std::wstring text(length, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The Convert command's view of the window.
class Win32ConvertView : public ConvertWindow
{
  public:
    explicit Win32ConvertView(HWND window) : window_(window) {}

    // True only while this handle is the registered main window and no close has begun.
    bool IsOpen() const override { return MainWindowOpen(window_); }
    AnsiText ReadInputBox() const override
    {
        return AnsiText(GbkFromWide(EditText(Control(window_, ControlRole::InputBox))));
    }
    AnsiText ReadOutputBox(OutputKind kind) const override
    {
        return AnsiText(GbkFromWide(EditText(Control(window_, ControlRole::OutputBox, kind))));
    }
    void WriteOutputBox(OutputKind kind, const AnsiText &text, AddressCharset charset) override
    {
        // UTF-8 addresses show characters that GBK cannot hold as percent escapes, because
        // ReadOutputBox later reads this box back as GBK.
        const std::wstring wide =
            charset == AddressCharset::Utf8 ? WideFromUtf8ForGbk(text.bytes()) : WideFromGbk(text.bytes());
        SetWindowTextW(Control(window_, ControlRole::OutputBox, kind), wide.c_str());
    }
    void SetLinkBoxContent(OutputKind kind, const ByteSet &html) override
    {
        SetLinkBoxHtml(Control(window_, ControlRole::LinkBox, kind), html.bytes());
    }

  private:
    HWND window_;
};

// Chooses the window class and styles from the control's kind. It gives null if the window cannot
// be created.
HWND CreateControl(HWND window, HINSTANCE instance, const ControlLayout &entry, int id)
{
    const wchar_t *cls = L"EDIT";
    DWORD style = WS_CHILD | WS_TABSTOP;
    DWORD exStyle = 0;
    switch (entry.kind) {
    case ControlKind::EditBox:
        style |= ES_LEFT | ES_AUTOHSCROLL;
        exStyle = WS_EX_CLIENTEDGE;
        break;
    case ControlKind::Button:
        cls = L"BUTTON";
        style |= BS_PUSHBUTTON;
        break;
    case ControlKind::Label:
        cls = L"STATIC";
        // The style is assigned rather than added to, so labels drop WS_TABSTOP.
        style = WS_CHILD | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOPREFIX;
        break;
    case ControlKind::LinkBox:
        cls = kLinkBoxClass;
        break;
    }
    const std::wstring caption = WideFromUtf8(entry.caption);
    HWND control =
        CreateWindowExW(exStyle, cls, caption.c_str(), style, entry.left, entry.top, entry.width, entry.height, window,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // Link boxes draw with LinkBoxFont themselves; every other control gets the stock GUI font.
    if (control && entry.kind != ControlKind::LinkBox)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    // Typing and pasting are limited only by the control's own maximum, not by its default limit
    // of 32767 characters: links run longer.
    if (control && entry.kind == ControlKind::EditBox)
        SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    return control;
}

// Stops at the first child that cannot be created. The caller then destroys the window, and the
// children already made go with it.
bool CreateControls(HWND window, HINSTANCE instance)
{
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (!CreateControl(window, instance, kControls[i], ControlId(i)))
            return false;
    SetLinkBoxHtml(Control(window, ControlRole::MakerLinks), MakerLinksHtml().bytes());
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (kControls[i].kind == ControlKind::EditBox)
            NameEditBox(Control(window, i), AccessibleEditBoxName(i));
    return true;
}

// Moves the focus along the Tab cycle, forwards or backwards, wrapping around.
void MoveFocus(HWND window, bool backwards)
{
    const int count = static_cast<int>(kTabCycle.size());
    int current = -1;
    HWND focus = GetFocus();
    for (int i = 0; i < count; ++i)
        if (Control(window, kTabCycle[static_cast<std::size_t>(i)]) == focus)
            current = i;
    // Forwards from the last of 4 gives (3+1)%4 = 0; backwards from the first gives (0+3)%4 = 3.
    // Focus outside the cycle goes to the first control in either direction.
    const int next = current < 0 ? 0 : (current + (backwards ? count - 1 : 1)) % count;
    HWND target = Control(window, kTabCycle[static_cast<std::size_t>(next)]);
    SetFocus(target);
    // A longer class name is cut to 15 characters and cannot match "EDIT".
    wchar_t cls[16] = {};
    GetClassNameW(target, cls, 16);
    if (lstrcmpiW(cls, L"EDIT") == 0)
        SendMessageW(target, EM_SETSEL, 0, -1); // as the dialog manager does on Tab
}

void RestoreFocus(HWND window)
{
    HWND target = focusWhenDeactivated;
    // If the remembered child is gone, belongs to another window, or is hidden or disabled, focus
    // goes to the first control in the Tab cycle.
    if (!target || !IsWindow(target) || !IsChild(window, target) || !IsWindowVisible(target) ||
        !IsWindowEnabled(target))
        target = Control(window, kTabCycle.front());
    SetFocus(target);
}

LRESULT MainWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    // The class has no background brush, so the face colour is painted here.
    case WM_ERASEBKGND: {
        RECT client;
        GetClientRect(window, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, GetSysColorBrush(COLOR_3DFACE));
        return 1;
    }
    // Labels draw black on the face colour. The returned brush is a system brush and must not be
    // deleted.
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, GetSysColor(COLOR_3DFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_3DFACE));
    }
    case WM_COMMAND:
        // Only a BN_CLICKED from the Convert button runs a conversion, and only when ClicksStopped
        // returns false.
        if (LOWORD(wParam) == ControlId(ControlIndex(ControlRole::ConvertButton)) && HIWORD(wParam) == BN_CLICKED &&
            !ClicksStopped()) {
            Win32ConvertView view(window);
            RunConvertCommand(view);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(window, focus))
                focusWhenDeactivated = focus;
        } else if (!IsIconic(window)) {
            RestoreFocus(window);
        }
        return 0;
    case WM_SETFOCUS:
        RestoreFocus(window);
        return 0;
    case WM_HELP:
        // Help requests are consumed with nothing shown.
        return TRUE;
    case WM_CLOSE:
        // Set before DefWindowProc destroys the window, so MainWindowOpen is already false during
        // teardown.
        closing = true;
        break; // DefWindowProc destroys the window
    case WM_DESTROY:
        closing = true;
        mainWindow = nullptr;
        // Ends the message loop.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return WithFailedAllocationsFatal([&] { return MainWindowMessage(window, message, wParam, lParam); });
}

} // namespace

bool RegisterMainWindowClasses(HINSTANCE instance)
{
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = &MainWindowProc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The icons load from resource 1 at the system's large and small sizes. A failed load leaves
    // the default icon.
    cls.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                              GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    cls.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                                GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    cls.lpszClassName = kMainWindowClass;
    // The link box class is registered here as well, because CreateControl makes children of it.
    // Either registration failing gives false.
    return RegisterClassExW(&cls) != 0 && RegisterLinkBoxClass(instance);
}

HWND CreateMainWindow(HINSTANCE instance, const std::optional<std::wstring> &startAddress)
{
    // Centred on the primary screen.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - kFrameWidth) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - kFrameHeight) / 2;
    const std::wstring title = WideFromUtf8(kWindowTitle);
    HWND window = CreateWindowExW(0, kMainWindowClass, title.c_str(), kWindowStyle, left, top, kFrameWidth,
                                  kFrameHeight, nullptr, nullptr, instance, nullptr);
    if (!window)
        return nullptr;
    if (!CreateControls(window, instance)) {
        DestroyWindow(window);
        return nullptr;
    }
    mainWindow = window;
    closing = false;
    if (startAddress)
        SetWindowTextW(Control(window, ControlRole::InputBox), startAddress->c_str());
    // Children are made without WS_VISIBLE. SW_SHOWNA shows them without activating any.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        ShowWindow(child, SW_SHOWNA);
    ShowWindow(window, SW_SHOWNORMAL);
    SetForegroundWindow(window);
    UpdateWindow(window);
    // Posted rather than sent, so the conversion runs from the message loop after the window has
    // been drawn.
    if (startAddress) {
        const int button = ControlId(ControlIndex(ControlRole::ConvertButton));
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, button)));
    }
    return window;
}

bool PreTranslateWindowKey(const MSG &message)
{
    // Only key presses for the main window or its children are looked at. True means the key was
    // handled and must not be dispatched.
    if (message.message != WM_KEYDOWN || !mainWindow)
        return false;
    if (message.hwnd != mainWindow && !IsChild(mainWindow, message.hwnd))
        return false;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    switch (message.wParam) {
    case VK_ESCAPE:
        if (ctrl || shift || alt)
            return false;
        // Escape closes through WM_CLOSE, the same path as the close button.
        SendMessageW(mainWindow, WM_CLOSE, 0, 0);
        return true;
    case VK_TAB:
        // Ctrl+Tab and Alt+Tab are left to others; Shift+Tab moves backwards.
        if (ctrl || alt)
            return false;
        MoveFocus(mainWindow, shift);
        return true;
    case VK_F1:
        return true;
    default:
        return false;
    }
}

bool MainWindowOpen(HWND window)
{
    return window && window == mainWindow && !closing && IsWindow(window);
}

} // namespace korimbo
