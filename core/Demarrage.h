#ifndef DEMARRAGE_H
#define DEMARRAGE_H

class QApplication;

// Start-up after the application object exists: translation, resources, splash screen,
// main window, event loop. Returns the process's exit code (1 when the database
// could not be opened).
int demarrer(QApplication &app);

// Registers the compiled-in images (":res/...").
void initialiserRessources();

#endif
