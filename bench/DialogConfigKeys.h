// DialogConfigKeys.h - the options dialog's traffic on cfg\game.cfg as a
// replayable list: the keys that COptionsDlg::ReadSettings reads and
// SaveSettings writes, in their order, on a ConfigFileReader.
#pragma once

class ConfigFileReader;

// "langdir" through GetLanguageDir's buffer, then every number key. Returns
// how many keys were found.
int ReadDialogKeys(ConfigFileReader& reader);
// SetString "langdir" and SetInt of every number key; variant 0 and 1 write
// two different sets of values of the same lengths, so repeated writes keep
// changing the text without growing it.
void WriteDialogKeys(ConfigFileReader& reader, int variant);
// How many keys a read or a write touches.
int DialogKeyCount();
