/* A host in plain C that loads the library by its file name. Its parameters are commands, each followed by its own
 * arguments; each prints a line with the result and the buffers, set apart by '|'. After every command it makes
 * sure that its locale and its signals are still its own. */
#include <dlfcn.h>
#include <kvr32d.h>
#include <locale.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define EXPORT(name) ((__typeof__(&name))Find(#name))
#define REPORT(name, ...) printf(#name " %d\n", (int)EXPORT(name)(__VA_ARGS__))

static void* library;
static char** arguments;
static char buffer[KVR_PARAMETER_SIZE];

static void Fail(const char* reason) {
    fprintf(stderr, "test_host: %s\n", reason);
    exit(EXIT_FAILURE);
}

static void Load(void) {
    library = dlopen(LIBRARY_FILE, RTLD_NOW);
    if (!library) Fail(dlerror());
}

static void* Find(const char* name) {
    void* function = dlsym(library, name);
    if (!function) Fail(dlerror());
    return function;
}

static const char* NextText(void) {
    if (!*arguments) Fail("an argument is missing");
    return *arguments++;
}

static int32_t NextNumber(void) { return (int32_t)strtol(NextText(), NULL, 0); }

static char* Holding(const char* text) {
    snprintf(buffer, sizeof buffer, "%s", text);
    return buffer;
}

static void PrintWithBuffer(int32_t result) { printf("%d|%s\n", result, buffer); }

static void CallProfileAndFileExports(void) {
    REPORT(KVR_WRITEPRIVATEPROFILESTRING, "S", "K", "42", "./a.ini");
    REPORT(KVR_WRITEPROFILESTRING, "S", "K", "abc");
    REPORT(KVR_GETPSTRING, "S", "K", "", buffer, 100, "./a.ini");
    REPORT(KVR_GETPRIVATEPROFILESTRING, "S", "0", "", buffer, 100, "./a.ini");
    REPORT(KVR_GETPROFILESTRING, "S", "K", "", buffer, 100);
    REPORT(KVR_GETPRIVATEPROFILEINT, "S", "K", 0, "./a.ini");
    REPORT(KVR_SPLITPATH, "a/b.c", buffer, buffer + 10, buffer + 20);
    REPORT(KVR_DOSFILENAME, "a.ini", buffer);
    REPORT(KVR_COPYFILE, "a.ini", "b");
    REPORT(KVR_ZIPFILE, "b", "c", KVR_OVERWRITE);
    REPORT(KVR_CODEFILE, "c", "key");
    REPORT(KVR_ENCODEFILE, "c", "key");
    REPORT(KVR_UNZIPFILE, "c", "d", KVR_OVERWRITE);
    REPORT(KVR_FINDSTRINGINFILE, "d", "K=", buffer, 0);
}

static void CallSystemAndWindowExports(void) {
    static const KVR_COUNTED_STRING command = {-1, 19, "/bin/sh|-c \"exit 7\""};
    REPORT(KVR_PARAMETERS, 1, buffer);
    REPORT(KVR_GETWINDOWSDIRECTORY, buffer);
    REPORT(KVR_GETSYSTEMDIRECTORY, buffer);
    REPORT(KVR_GETWINVERSION);
    REPORT(KVR_GETVER, buffer);
    REPORT(KVR_STARTANDWAIT, command.text);
    REPORT(KVR_SLEEP, 1);
    REPORT(KVR_FINDWINDOW, "none");
    REPORT(KVR_ISWINDOW, 1);
    REPORT(KVR_GETWNDTEXT, 1, buffer);
    REPORT(KVR_GETFOCUS);
    REPORT(KVR_GETACTIVEWINDOW);
    REPORT(KVR_SETFOCUS, 1);
    REPORT(KVR_SHOWWINDOW, 1, 5);
    REPORT(KVR_GETWINDOW, 1, 2);
    REPORT(KVR_WINHELP, 0, "missing.hlp", 3, 0);
}

static void CallDialogExports(void) {
    int32_t numbers[5] = {0};
    double value = 0;
    REPORT(KVR_HELLO);
    REPORT(KVR_OPENFILEDIALOG, Holding(""), "");
    REPORT(KVR_OPENPICDIALOG, Holding(""), "");
    REPORT(KVR_SAVEFILEDIALOG, buffer, "");
    REPORT(KVR_SELECTDIR, Holding(""), "", "", 0);
    REPORT(KVR_GETFONT, Holding(""), &numbers[0], &numbers[1], &numbers[2], &numbers[3], &numbers[4]);
    REPORT(KVR_CALCULATOR, &value);
    REPORT(KVR_GETDATE, Holding(""));
}

static void CallTelephonyExports(void) {
    REPORT(KVR_INITCAPI, 0);
    REPORT(KVR_CAPIGET, buffer);
    REPORT(KVR_CONNECTTOISDNTONET, "");
    REPORT(KVR_NETMONMSNS, "1234,5678");
    REPORT(KVR_NETMONGET, buffer, 0);
    REPORT(KVR_NETMONPUT, "text");
    REPORT(KVR_CALLBYSOUND, "", 0);
}

static void All(void) {
    CallProfileAndFileExports();
    CallSystemAndWindowExports();
    CallDialogExports();
    CallTelephonyExports();
}

static void Reload(void) {
    if (dlclose(library) != 0) Fail(dlerror());
    Load();
}

static void Shell(void) {
    if (system(NextText()) != 0) Fail("the shell command failed");
}

static void Parameter(void) { PrintWithBuffer(EXPORT(KVR_PARAMETERS)(NextNumber(), Holding("stale"))); }

static void Hello(void) { printf("%d\n", EXPORT(KVR_HELLO)()); }

static void Zip(void) {
    const char* source = NextText();
    printf("%d\n", EXPORT(KVR_ZIPFILE)(source, NextText(), KVR_ASK));
}

static void Open(void) {
    Holding(NextText());
    PrintWithBuffer(EXPORT(KVR_OPENFILEDIALOG)(buffer, NextText()));
}

static void Picture(void) {
    Holding(NextText());
    PrintWithBuffer(EXPORT(KVR_OPENPICDIALOG)(buffer, NextText()));
}

static void Save(void) { PrintWithBuffer(EXPORT(KVR_SAVEFILEDIALOG)(Holding("stale"), NextText())); }

static void Folder(void) {
    Holding(NextText());
    const char* caption = NextText();
    const char* root = NextText();
    PrintWithBuffer(EXPORT(KVR_SELECTDIR)(buffer, caption, root, NextNumber()));
}

static void Font(void) {
    Holding(NextText());
    int32_t n[5];
    for (int i = 0; i < 5; ++i) n[i] = NextNumber();
    const int32_t result = EXPORT(KVR_GETFONT)(buffer, &n[0], &n[1], &n[2], &n[3], &n[4]);
    printf("%d|%s|%d|%d|%d|%d|0x%06x\n", result, buffer, n[0], n[1], n[2], n[3], (unsigned)n[4]);
}

static void Calculator(void) {
    double value = atof(NextText());
    const int32_t result = EXPORT(KVR_CALCULATOR)(&value);
    printf("%d|%g\n", result, value);
}

static void Date(void) { PrintWithBuffer(EXPORT(KVR_GETDATE)(Holding(NextText()))); }

static void Key(void) { EXPORT(KVR_WRITEPROFILESTRING)("Alle", NextText(), "1"); }

static void Remember(void) { printf("%d\n", EXPORT(KVR_WRITEPROFILESTRING)("Fenster", "Größe", "groß")); }

static void RememberAtExit(void) { atexit(Remember); }

static void Run(const char* name) {
    static const struct {
        const char* name;
        void (*run)(void);
    } commands[] = {
        {"all", All},     {"reload", Reload}, {"shell", Shell},       {"parameter", Parameter},
        {"hello", Hello}, {"zip", Zip},       {"open", Open},         {"picture", Picture},
        {"save", Save},   {"folder", Folder}, {"font", Font},         {"calculator", Calculator},
        {"date", Date},   {"key", Key},       {"remember", Remember}, {"atexit", RememberAtExit},
    };
    for (size_t i = 0; i < sizeof commands / sizeof *commands; ++i) {
        if (strcmp(commands[i].name, name) == 0) {
            commands[i].run();
            return;
        }
    }
    Fail("unknown command");
}

typedef struct {
    void (*handlers[NSIG])(int);
    int blocked[NSIG];
} TSignals;

static void ReadSignals(TSignals* signals) {
    memset(signals, 0, sizeof *signals);
    sigset_t mask;
    sigprocmask(SIG_BLOCK, NULL, &mask);
    for (int number = 1; number < NSIG; ++number) {
        struct sigaction action;
        if (sigaction(number, NULL, &action) == 0) signals->handlers[number] = action.sa_handler;
        signals->blocked[number] = sigismember(&mask, number);
    }
}

int main(int count, char** words) {
    TSignals before;
    TSignals after;
    ReadSignals(&before);
    Load();
    for (arguments = words + 1; arguments < words + count;) {
        Run(NextText());
        ReadSignals(&after);
        if (memcmp(&before, &after, sizeof before) != 0) Fail("the signals were changed");
        if (strcmp(setlocale(LC_ALL, NULL), "C") != 0) Fail("the locale was changed");
    }
    return EXIT_SUCCESS;
}
