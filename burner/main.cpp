#include "burner/main_form.h"
#include "ui/application.h"

int main() { return zep::RunProgram<zep::TFrmMain>("Discora"); }
