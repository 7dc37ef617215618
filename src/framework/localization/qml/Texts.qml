pragma Singleton
import QtQuick

// The texts of the game language, for labels that need no code: `text: Texts.get("Help_Title")`.
// A binding is empty until the table has loaded, and is then filled by itself.
QtObject {
    property var table: null

    function get(key: string): string {
        if (!table || key === "")
            return ""
        const text = table[key]
        if (text !== undefined)
            return text
        console.warn(`Key "${key}" not found in trad dictionary`)
        return key
    }
}
