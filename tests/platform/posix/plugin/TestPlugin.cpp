// A plugin library with one entry, for the loader's tests.
extern "C" __attribute__((visibility("default"))) int velmora_test_plugin_entry()
{
    return 42;
}
