#pragma once
// Start-up of the structure library, called after InstallRoute: it gives the
// geometry library the reader of a tendon's first element, and registers the
// renderers of element objects and the symbols of the model's line kinds,
// and registers the element service "/Services/Safe/Element".
void InstallStructure();
// The renderers stay registered for the process: the dispatch outlives the
// program's windows and nothing reads them after shut-down; the element
// service is unregistered.
void UninstallStructure();
