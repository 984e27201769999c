// A screen reader's ear beside coordinates.exe: starts it, presses each button and checks what
// the accessibility events (SetWinEventHook) say of the image after each press.
#include "win32/WinApi.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Limits each wait by itself, not the whole run: the window search, each message sent, each press
// and the exit. Two failure texts spell it out as 20 s.
constexpr DWORD kTimeoutMs = 20000;
const wchar_t kMathematical[] = L"-150, -100, -50, 0, 50, 100, 50, 0, -50, -100";
const wchar_t kComputer[] = L"0, 50, 100, 150, 200, 250, 50, 100, 150";

struct Heard {
  DWORD event;
  std::wstring text;
};
// Filled by OnEvent, which Windows calls on the thread that set the hook, so it needs no lock.
std::vector<Heard> heard;
// Stays 0 until the program has started; OnEvent and FindWindowOf compare against it.
DWORD programId = 0;

// Sends WM_GETTEXT itself because GetWindowTextW does not fetch a control's text from another
// process. The 512 characters include the terminating zero; if no answer comes, the zeroed buffer
// yields an empty string.
std::wstring TextOf(HWND hwnd) {
  wchar_t buffer[512] = {};
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(hwnd, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                      kTimeoutMs, &copied);
  return buffer;
}

// Reads the name when the event is handled, not when it was raised, so an entry holds the text the
// window has by then.
void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                      DWORD) {
  DWORD process = 0;
  if (!hwnd || object != OBJID_CLIENT || child != CHILDID_SELF) return;
  GetWindowThreadProcessId(hwnd, &process);
  wchar_t className[64] = {};
  GetClassNameW(hwnd, className, 64);
  if (process != programId || std::wstring(className) != L"CoordinatesImage") return;
  heard.push_back({event, TextOf(hwnd)});
}

// Handles the events that have come, for the time given.
void Pump(DWORD ms) {
  DWORD until = GetTickCount() + ms;
  for (;;) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    // The signed difference survives the wrap of GetTickCount: with until = 5 just past the wrap
    // and a count of 0xFFFFFFFB, 10 ms are left.
    auto left = static_cast<LONG>(until - GetTickCount());
    if (left <= 0) return;
    // Wakes early when messages arrive; the loop then handles them and waits only for the rest of
    // the time.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left), QS_ALLINPUT);
  }
}

struct Found {
  HWND window = nullptr;
  std::vector<HWND> buttons;
};

// The order of enumeration fixes the indexes by which the presses pick their button.
BOOL CALLBACK FindButton(HWND hwnd, LPARAM found) {
  wchar_t className[64] = {};
  GetClassNameW(hwnd, className, 64);
  if (lstrcmpiW(className, L"Button") == 0)
    reinterpret_cast<Found*>(found)->buttons.push_back(hwnd);
  return TRUE;
}

BOOL CALLBACK FindWindowOf(HWND hwnd, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(hwnd, &process);
  if (process != programId || !IsWindowVisible(hwnd)) return TRUE;
  auto* result = reinterpret_cast<Found*>(found);
  result->window = hwnd;
  EnumChildWindows(hwnd, FindButton, found);
  // Stops at the program's first visible window. EnumWindows then returns FALSE as well, so the
  // caller looks at Found instead of the return value.
  return FALSE;
}

// Returns 1 so that the result serves both as an exit code and as an addition to the failure
// count.
int Fail(const std::string& message) {
  std::fprintf(stderr, "announcement client: %s\n", message.c_str());
  return 1;
}

std::string Utf8(const std::wstring& text) {
  std::string out;
  for (wchar_t c : text) out += c < 128 ? static_cast<char>(c) : '?';
  return out;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return Fail("usage: announcement_client PROGRAM.exe");
  // Set before the program starts, so that start-up announcements are heard too. No process can be
  // named yet, hence the 0, and OnEvent sorts out the strangers. The range also lets through the
  // event numbers between the two; one of those from the image would upset the count.
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_LIVEREGIONCHANGED,
                                       nullptr, OnEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
  if (!hook) return Fail("SetWinEventHook failed");
  // The quotes keep a path with spaces in one piece, and the string is writable because
  // CreateProcessW may change its command line.
  std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return Fail("cannot start the program");
  }
  programId = process.dwProcessId;
  Found found;
  for (DWORD start = GetTickCount(); !found.window || found.buttons.size() != 2;) {
    if (GetTickCount() - start > kTimeoutMs) {
      TerminateProcess(process.hProcess, 1);
      return Fail("timed out after 20 s waiting for the window and its two buttons");
    }
    Pump(50);
    // Starts each round empty: one button found in one round and two in the next would otherwise
    // add up to three, and the loop waits for exactly two.
    found = Found{};
    EnumWindows(FindWindowOf, reinterpret_cast<LPARAM>(&found));
  }
  auto settle = [&] {
    // The program has handled everything sent before this answer.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(found.window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &ignored);
    // Events travel apart from that answer, so they get 300 ms more; a surplus announcement has
    // time to turn up as well.
    Pump(300);
  };
  settle();
  int failures = 0;
  if (!heard.empty()) {
    failures += Fail("announced at start-up: " + Utf8(heard.front().text));
  }
  struct Press {
    int button;
    const wchar_t* text;
  };
  // The same button twice: the press is announced though the picture stays as it was.
  const Press presses[] = {{0, kMathematical}, {1, kComputer}, {1, kComputer}, {0, kMathematical}};
  for (const Press& press : presses) {
    heard.clear();
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(found.buttons[press.button], BM_CLICK, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs,
                        &ignored);
    // Ends at the second event. Running out of time is no failure here: the comparison below
    // reports whatever was heard.
    for (DWORD start = GetTickCount(); heard.size() < 2 && GetTickCount() - start < kTimeoutMs;) {
      Pump(50);
    }
    settle();
    // Out-of-context events come in no promised order (Wine hands them over last first).
    std::sort(heard.begin(), heard.end(),
              [](const Heard& a, const Heard& b) { return a.event < b.event; });
    // Listed by ascending event number, to match the sorted list.
    std::vector<Heard> expected = {{EVENT_OBJECT_NAMECHANGE, press.text},
                                   {EVENT_OBJECT_LIVEREGIONCHANGED, press.text}};
    bool same = heard.size() == expected.size();
    for (std::size_t i = 0; same && i < heard.size(); ++i) {
      same = heard[i].event == expected[i].event && heard[i].text == expected[i].text;
    }
    if (!same) {
      std::string said;
      for (const Heard& h : heard) {
        said += (h.event == EVENT_OBJECT_NAMECHANGE ? " [name changed: " : " [live region: ") +
                Utf8(h.text) + "]";
      }
      failures += Fail("after Button" + std::to_string(press.button + 1) +
                       " expected a name change and a live region change, each of \"" +
                       Utf8(press.text) + "\"; heard" + (said.empty() ? " nothing" : said));
    }
  }
  UnhookWinEvent(hook);
  // Posted, not sent, so that the only wait for the closing is the limited one below.
  PostMessageW(found.window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, kTimeoutMs) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    failures += Fail("the program did not end within 20 s of WM_CLOSE");
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  if (failures == 0) std::printf("announcement client: 4 presses, each announced once\n");
  return failures == 0 ? 0 : 1;
}
