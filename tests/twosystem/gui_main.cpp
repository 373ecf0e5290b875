// zarib_gui_test names its main() relative to the calling folder; this folder's tests share the
// one of tests/.
#include "../gui_main.cpp"
