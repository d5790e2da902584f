#include "save/save_form.h"
#include "ui/application.h"

int main() { return zep::RunProgram<zep::TForm11>("Save"); }
