/* kvr32d: profiles, files, windows, dialogs and telephony for a host program. This is its whole interface.
 *
 * Loading. Link with -lkvr32d, or dlopen libkvr32d.so and look the names up. Loading opens nothing. Once loaded,
 * the library stays until the process ends: dlclose and dlopen may be repeated, and find its state as it was,
 * a running call monitor and an open connection included. Both end when the process exits.
 * The host needs no Qt and no message loop; its locale, signal handlers and exit stay its own. Its exit handlers may
 * use the functions for profiles and files, as long as these ask the user nothing.
 *
 * One thread. Make all calls from the same thread, one at a time. A dialog returns when the user has closed it.
 *
 * Text is UTF-8 with a terminating zero, and lengths count bytes without that zero. No pointer is kept beyond a call.
 *
 * Paths may be native, or lie on a drive: "c:\data" is $ZEP_HOME/drives/c/data, found without regard to case.
 * '/' and '\' both separate. Paths that come back are native, so the host can open them.
 *
 * Buffers belong to the host, and most come without a size: each function says how large its buffer must be.
 *
 * Results. Each function names the result by which it reports a failure; no exception ever leaves one. A null
 * pointer gives that result too, unless it has a meaning of its own.
 *
 * Without a display a dialog counts as cancelled and no window exists; all else works. A host that uses Qt itself
 * creates its QApplication before the first dialog, and calls from that object's thread.
 * Only an X server that dies under an open dialog ends the process, as it does any program with a window.
 */
#ifndef KVR32D_H
#define KVR32D_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif
#pragma GCC visibility push(default)

/* Sizes of buffers, the zero included. */
enum {
    KVR_PATH_SIZE = 4096,
    KVR_PARAMETER_SIZE = 131072,
    KVR_FOLDER_SIZE = 100,
    KVR_TITLE_SIZE = 255,
    KVR_FONT_NAME_SIZE = 256,
    KVR_DATE_SIZE = 11,
    KVR_NOTICE_SIZE = 255
};

/* ---- Profiles ----
 * Ini files by the Windows rules. A file name without a folder lies in c:\windows; the two functions that take no
 * name use win.ini there. */

/* Writes at most `size` bytes and gives the length. `fallback` (null for none) stands in for a missing key or file.
 * A null key lists the section's keys, a null section the sections: each name ends with a zero, and a further zero
 * follows the last. A result of size - 1, for a list size - 2, means that the text may have been cut, even within
 * a character. Failure: 0. */
int32_t KVR_GETPSTRING(const char* section, const char* key, const char* fallback, char* buffer, int32_t size,
                       const char* file);

/* The same, and the key "0" counts as null. */
int32_t KVR_GETPRIVATEPROFILESTRING(const char* section, const char* key, const char* fallback, char* buffer,
                                    int32_t size, const char* file);
int32_t KVR_GETPROFILESTRING(const char* section, const char* key, const char* fallback, char* buffer, int32_t size);

/* The number at the start of the value, decimal or behind "0x"; 0 when there is none. An empty or missing value and
 * a failure give `fallback`. */
int32_t KVR_GETPRIVATEPROFILEINT(const char* section, const char* key, int32_t fallback, const char* file);

/* A null value deletes the key, a null key the section. 1 when done; otherwise 0, and the file is as it was. */
int32_t KVR_WRITEPRIVATEPROFILESTRING(const char* section, const char* key, const char* value, const char* file);
int32_t KVR_WRITEPROFILESTRING(const char* section, const char* key, const char* value);

/* ---- Files ----
 * A file is replaced whole or not at all, and never when it is read-only or the user may not write it. A new file
 * takes its name, so a host that has it open must open it anew. Source and destination may be the same. A link at
 * the destination of a copy or of KVR_ZIPFILE and KVR_UNZIPFILE gives way to the new file; coding a file changes
 * the file that a link leads to. */

/* Splits behind the last '\', '/' or ':'. The name includes the extension, the extension its dot. Each buffer needs
 * the size of `path`, and may be `path` itself. Gives 0; -1 for a null pointer. */
int32_t KVR_SPLITPATH(const char* path, char* name, char* extension, char* folder);

/* There are no short names here: gives the native path of an existing file or folder (KVR_PATH_SIZE) and its length;
 * otherwise empty text and 0. */
int32_t KVR_DOSFILENAME(const char* path, char* buffer);

/* Overwrites an existing destination. 1 when done, otherwise 0. */
int32_t KVR_COPYFILE(const char* source, const char* destination);

/* Finds the first line that holds `text` once its letters a to z are in upper case: a search text with lower-case
 * letters never matches, nor does an empty one. `line` receives the bytes as they are in the file, without the line
 * break, so it must hold the file's longest line and a zero; the file's size + 1 is always enough. Gives the length;
 * 0 when no line matches and -1 when the file cannot be read, both with `line` untouched. */
int32_t KVR_FINDSTRINGINFILE(const char* file, const char* text, char* line, int32_t unused);

/* What becomes of an existing destination; any other mode overwrites it too. */
enum { KVR_OVERWRITE = 0, KVR_KEEP = 1, KVR_ASK = 2 };

/* To and from a file that is one zlib stream. The destination's folders are made. 0 done, -1 skipped or failed. */
int32_t KVR_ZIPFILE(const char* source, const char* destination, int32_t mode);
int32_t KVR_UNZIPFILE(const char* source, const char* destination, int32_t mode);

/* KVR_CODEFILE adds the bytes of the key to each key-sized block of the file; a shorter tail stays as it is. This
 * obscures a file but does not protect it. KVR_ENCODEFILE, despite its name, undoes it. 0 when done, and for an
 * empty file name; otherwise -1, also for an empty key. */
int32_t KVR_CODEFILE(const char* file, const char* key);
int32_t KVR_ENCODEFILE(const char* file, const char* key);

/* ---- The process and the system ---- */

/* A parameter of the host's command line (KVR_PARAMETER_SIZE) and its length; empty text and 0 past the last.
 * Number 0 is the host's own path. */
int32_t KVR_PARAMETERS(int32_t index, char* buffer);

/* The native path of c:\windows or c:\windows\system32 (KVR_FOLDER_SIZE) and its length. A path that does not fit
 * leaves the buffer untouched and gives the size that it would need. Failure: 0. */
int32_t KVR_GETWINDOWSDIRECTORY(char* buffer);
int32_t KVR_GETSYSTEMDIRECTORY(char* buffer);

/* Always 2, the number of the NT family. */
int32_t KVR_GETWINVERSION(void);

/* "<path> <copyright> <version>" (KVR_PATH_SIZE) and its length. It tells of the copy or link that is installed as
 * c:\windows\system32\kvr32d.dll, not of the file that was loaded; without one, two blanks follow the path.
 * Failure: 0. */
int32_t KVR_GETVER(char* buffer);

/* A counted string: the library is handed `text`, and finds the two numbers in the eight bytes before it. The text
 * may have any size; this one is enough for every command. */
typedef struct {
    int32_t references; /* left as it is; -1 marks a constant */
    int32_t length;
    char text[KVR_PATH_SIZE + 1024];
} KVR_COUNTED_STRING;

/* Runs "program" or "program|parameters", which must be the `text` of a counted string, and waits for its end.
 * The program is not searched for, and no shell takes part. Only the first 200 characters of the parameters count;
 * they are split at blanks by the Windows quoting rules. Gives the exit code, 128 + the number of a signal that
 * ended the program, or -1 when it cannot be started. */
int32_t KVR_STARTANDWAIT(const char* countedText);

/* Gives 0. A signal does not shorten the time; a negative one is none. */
int32_t KVR_SLEEP(int32_t milliseconds);

/* ---- Windows ----
 * A handle is the id of an X11 window, or 0 for none. The window manager carries out a change a moment after the
 * call has returned. */

typedef uint32_t KVR_HWND;

/* The topmost window with that class or instance name (WM_CLASS), without regard to case; hidden ones come last. */
KVR_HWND KVR_FINDWINDOW(const char* className);

/* 1 or 0. */
int32_t KVR_ISWINDOW(KVR_HWND window);

/* The title (KVR_TITLE_SIZE; a longer one is cut), or empty text. Gives 0; -1 for a null pointer. */
int32_t KVR_GETWNDTEXT(KVR_HWND window, char* buffer);

/* The window in the foreground; KVR_GETACTIVEWINDOW gives it only when it is one of the host's. */
KVR_HWND KVR_GETFOCUS(void);
KVR_HWND KVR_GETACTIVEWINDOW(void);

/* Brings the window to the foreground. Gives 0. */
int32_t KVR_SETFOCUS(KVR_HWND window);

/* Commands: 0 hide; 1 and 10 normal size; 2, 6, 7 and 11 minimise; 3 maximise; 5 show as it is; 9 restore;
 * 4 and 8 as 1 and 5 without asking for the focus. Gives 1 when the window was not hidden before, otherwise 0. */
int32_t KVR_SHOWWINDOW(KVR_HWND window, int32_t command);

/* Commands: 0 the topmost and 1 the lowest of its siblings, 2 the one below it, 3 the one above it, 4 its owner,
 * 5 its topmost child, 6 the topmost window that it owns, or else itself. */
KVR_HWND KVR_GETWINDOW(KVR_HWND window, int32_t command);

/* Opens the file in the desktop's viewer, without waiting; command 2 (quit) does nothing. Always gives 0. */
int32_t KVR_WINHELP(KVR_HWND window, const char* file, int32_t command, int32_t data);

/* ---- Dialogs ----
 * A filter is pairs of description and patterns: "Texte|*.txt;*.asc|Alle|*.*". Every `path` is a buffer of
 * KVR_PATH_SIZE. */

/* Says hello. Gives 0. */
int32_t KVR_HELLO(void);

/* Both start at `path`; the second previews pictures. 1: `path` is the chosen file, which need not exist.
 * 0: cancelled, and `path` is untouched. */
int32_t KVR_OPENFILEDIALOG(char* path, const char* filter);
int32_t KVR_OPENPICDIALOG(char* path, const char* filter);

/* Gives the number of the chosen pair, from 1; or -1 and empty text when cancelled. `path` is not read, and the user
 * is not asked about an existing file. Unless the name's fourth character from the end is a dot, the dot and up to
 * three characters of the pair's extension are appended; all pairs up to it must have patterns that begin with "*.". */
int32_t KVR_SAVEFILEDIALOG(char* path, const char* filter);

/* Starts at `path`. Mode 1 shows `caption` and stays within `root`, unless that is empty or no folder; other modes
 * read neither. 0: `path` is the chosen folder. -1: cancelled, and `path` is untouched. */
int32_t KVR_SELECTDIR(char* path, const char* caption, const char* root, int32_t mode);

/* All six are read, and written when the result is 1; 0 means cancelled. `name` needs KVR_FONT_NAME_SIZE. The size is
 * in points; a weight above 500 is bold and comes back as 700, any other as 400; italic and underline come back as
 * -1 or 0; the colour is 0x00BBGGRR. */
int32_t KVR_GETFONT(char* name, int32_t* size, int32_t* weight, int32_t* italic, int32_t* underline, int32_t* color);

/* The calculator, starting with `value`. 0: accepted, which Esc does too; `value` is then the top operand, so an
 * operation that is still pending is not carried out. -1: cancelled; or, after a message to the user, the
 * value-added-tax rate in dorvalis2000.inf is no number or the result fits no double. */
int32_t KVR_CALCULATOR(double* value);

/* The calendar, starting at `date` (KVR_DATE_SIZE), such as "31.1.2025". 0: `date` is the chosen day, or untouched
 * when the window was closed. -1: cancelled. */
int32_t KVR_GETDATE(char* date);

/* ---- Telephony ----
 * The host polls. Calls are answered and time-outs run out only during a poll or while one of the dialogs is open, so
 * poll about once a second. Only the latest notice is kept, and it is handed out once: at most 254 of its bytes, as
 * they came, and a zero (KVR_NOTICE_SIZE). The result is the length written. */

/* Starts the ISDN call monitor on controller 1, or starts it anew. It lets each call ring for ten seconds and then
 * leaves it to the telephones. The driver is CAPI2032.DLL on the library search path, or else libcapi20.so.3.
 * Always gives 0, even without a driver. */
int32_t KVR_INITCAPI(int32_t unused);

/* Polls for "Anruf von :<calling number> an:<called number>". Empty text and 0 without a new call. Failure: 0. */
int32_t KVR_CAPIGET(char* buffer);

/* Connects to port 1024 of a call-monitor server, and waits for about a tenth of a second. 0 when connected;
 * otherwise -1, though the attempt may still succeed. KVR_NETMONGET and KVR_NETMONPUT try again whenever they find no
 * connection, until an empty `host` ends that. */
int32_t KVR_CONNECTTOISDNTONET(const char* host);

/* Sets the called numbers whose notices KVR_NETMONGET hands out, and gives the list's length. A notice passes when
 * the text behind its "an:" occurs anywhere in the list, so "234" passes "1234,5678". An empty list and one with a '*',
 * which is the first, pass all. Failure: 0. */
int32_t KVR_NETMONMSNS(const char* list);

/* Polls for the server's notice. Empty text and 0 without one that passes; empty text and KVR_NO_SERVER without a
 * connection. `hostWindow` is not used. */
enum { KVR_NO_SERVER = -99 };
int32_t KVR_NETMONGET(char* buffer, KVR_HWND hostWindow);

/* Sends the text to the server, without a zero or a line end. Always gives 0, even when nothing was sent. */
int32_t KVR_NETMONPUT(const char* text);

/* Plays the dialling tones of the keys 0 to 9, '*' and '#' in `number`, 190 ms each, and returns when they have ended.
 * `amplitude` goes from 0 to 127; more distorts. Always gives 0, even without a sound device. */
int32_t KVR_CALLBYSOUND(const char* number, int32_t amplitude);

#pragma GCC visibility pop
#ifdef __cplusplus
}
#endif

#endif
