// The window tests' part of the test kit: linked into every test in a ui/
// folder, together with the UI library.
