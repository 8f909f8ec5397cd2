// Hands the command line to qmPreviewMain and returns its result as exit status.
int qmPreviewMain(int argc, char** argv);
int main(int argc, char** argv) { return qmPreviewMain(argc, argv); }
