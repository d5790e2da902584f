#include "restore/restore_form.h"
#include "ui/application.h"

int main() { return zep::RunProgram<zep::TFRestore>("Restore"); }
