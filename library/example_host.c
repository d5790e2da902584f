/* A small host: asks for a file, compresses it, and remembers the choice for the next time.
 *
 *   cc example_host.c -lkvr32d
 */
#include <kvr32d.h>
#include <stdio.h>

int main(void) {
    char file[KVR_PATH_SIZE];
    KVR_GETPRIVATEPROFILESTRING("Beispiel", "Datei", "", file, sizeof file, "beispiel.ini");
    if (KVR_OPENFILEDIALOG(file, "Datenbanken|*.mdb|Alle Dateien|*.*") != 1) return 1;
    KVR_WRITEPRIVATEPROFILESTRING("Beispiel", "Datei", file, "beispiel.ini");

    char packed[sizeof file + sizeof ".z"];
    snprintf(packed, sizeof packed, "%s.z", file);
    if (KVR_ZIPFILE(file, packed, KVR_ASK) != 0) {
        fprintf(stderr, "%s wurde nicht geschrieben.\n", packed);
        return 1;
    }
    puts(packed);
    return 0;
}
