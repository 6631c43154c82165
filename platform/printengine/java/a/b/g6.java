package a.b;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.List;

import javax.xml.parsers.DocumentBuilderFactory;

import org.apache.pdfbox.pdmodel.PDDocument;
import org.apache.pdfbox.pdmodel.PDPage;
import org.apache.pdfbox.pdmodel.PDPageContentStream;
import org.apache.pdfbox.pdmodel.common.PDRectangle;
import org.apache.pdfbox.pdmodel.font.PDFont;
import org.apache.pdfbox.pdmodel.font.PDType0Font;
import org.apache.pdfbox.pdmodel.font.PDType1Font;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.NodeList;

/**
 * The print engine. The bridge calls, in order: the folders, the flags, the
 * three preparation steps, the category, the read of the return and the write
 * of the PDF, then asks for the PDF's path.
 *
 * The return is read from its print description, an XML file beside the saved
 * return named after it with ".prn" appended: persons, their forms, and each
 * form's lines (CRA line, label, amount or text).
 *
 * The methods named kw_* are renamed after compiling (the names the bridge
 * looks up are Java keywords). For tests, CORVELLA_ENGINE_LOG names a file
 * that receives one line per call, and CORVELLA_ENGINE_CONTROL a file of
 * "read=N" / "write=N" / "throw=NAME" lines read at each call. The blocks
 * marked "variant NAME" are left out of the test engine of that name, built
 * beside this one, so that each lacks one of the methods the bridge may do
 * without.
 */
public class g6 {
    private String pdfFolder = "";
    private String xmlFolder = "";
    private String outFolder = "";
    private int flags;
    private int category;
    private boolean header = true;
    private String returnPath = "";
    private Element description;
    private String pdfPath;

    public g6() {
        log("init");
    }

    // --- bridge entry points --------------------------------------------------

    public void kw_if(String folder) {
        log("if(String) " + folder);
        control("if(String)");
        pdfFolder = folder == null ? "" : folder;
    }

    public void a(String folder) {
        log("a(String) " + folder);
        control("a(String)");
        xmlFolder = folder == null ? "" : folder;
    }

    public void a(byte[] folder) {
        outFolder = new String(folder, StandardCharsets.UTF_8);
        log("a(byte[]) " + outFolder);
        control("a(byte[])");
    }

    public void kw_if(int printFlags) {
        log("if(int) " + printFlags);
        control("if(int)");
        flags = printFlags;
    }

    public void kw_do() {
        log("do");
        control("do");
    }

    public void kw_int() {
        log("int");
        control("int");
    }

    // variant nonew begin
    public void kw_new() {
        log("new");
        control("new");
        header = false;
    }
    // variant nonew end

    public void kw_for() {
        log("for");
        control("for");
    }

    // variant noaint begin
    public void a(int printCategory) {
        log("a(int) " + printCategory);
        control("a(int)");
        category = printCategory;
    }
    // variant noaint end

    public int kw_if(byte[] path) {
        returnPath = new String(path, StandardCharsets.UTF_8);
        log("if(byte[]) " + returnPath);
        control("if(byte[])");
        int result = readDescription();
        String forced = controlValue("read");
        if (forced != null)
            result = Integer.parseInt(forced);
        return result;
    }

    public int a(int spouse, int itemKind, int formId) {
        log("a(int,int,int) " + spouse + " " + itemKind + " " + formId);
        control("a(int,int,int)");
        String forced = controlValue("write");
        if (forced != null)
            return Integer.parseInt(forced);
        if (description == null)
            return 2;
        try {
            writePdf(spouse != 0 ? "spouse" : "taxpayer", itemKind, formId);
        } catch (IOException e) {
            System.err.println("print engine: " + e.getMessage());
            return 3;
        }
        return 0;
    }

    // variant noa begin
    public String a() {
        log("a()");
        return pdfPath;
    }
    // variant noa end

    // --- reading --------------------------------------------------------------

    private int readDescription() {
        description = null;
        File source = new File(returnPath + ".prn");
        if (!new File(returnPath).isFile() || !source.isFile())
            return 1;
        try {
            DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
            f.setExpandEntityReferences(false);
            f.setFeature("http://apache.org/xml/features/disallow-doctype-decl", true);
            Document doc = f.newDocumentBuilder().parse(source);
            description = doc.getDocumentElement();
        } catch (Exception e) {
            System.err.println("print engine: " + e.getMessage());
            return 4;
        }
        return 0;
    }

    // --- writing --------------------------------------------------------------

    private static final float MARGIN = 48f;
    private static final float ROW = 16f;

    private PDDocument doc;
    private PDFont font;
    private PDFont bold;
    private PDPageContentStream out;
    private float y;
    private int pageNo;

    private void writePdf(String role, int itemKind, int formId) throws IOException {
        Element person = null;
        NodeList persons = description.getElementsByTagName("person");
        for (int i = 0; i < persons.getLength(); i++) {
            Element p = (Element) persons.item(i);
            if (role.equals(p.getAttribute("role")))
                person = p;
        }
        if (person == null)
            throw new IOException("no " + role + " in the print description");

        String base = new File(returnPath).getName();
        int dot = base.lastIndexOf('.');
        if (dot > 0)
            base = base.substring(0, dot);
        if ("spouse".equals(role))
            base += "-spouse";
        File target = new File(outFolder, base + ".pdf");

        doc = new PDDocument();
        try {
            loadFonts();
            String name = person.getAttribute("name");
            NodeList items = person.getChildNodes();
            int printed = 0;
            for (int i = 0; i < items.getLength(); i++) {
                if (!(items.item(i) instanceof Element))
                    continue;
                Element form = (Element) items.item(i);
                if (!"form".equals(form.getTagName()) && !"slip".equals(form.getTagName()))
                    continue;
                // One form of the return when the job names its ID.
                if (formId != 0 && itemKind == 0
                    && !("form".equals(form.getTagName()) && String.valueOf(formId).equals(form.getAttribute("id"))))
                    continue;
                writeForm(name, form);
                printed++;
            }
            if (printed == 0)
                writeEmpty(name);
            closePage();
            doc.save(target);
        } finally {
            closePage();
            doc.close();
            doc = null;
        }
        pdfPath = target.getPath();
    }

    private void loadFonts() throws IOException {
        Path regular = Paths.get("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        Path heavy = Paths.get("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
        if (Files.isReadable(regular) && Files.isReadable(heavy)) {
            font = PDType0Font.load(doc, regular.toFile());
            bold = PDType0Font.load(doc, heavy.toFile());
        } else {
            font = PDType1Font.HELVETICA;
            bold = PDType1Font.HELVETICA_BOLD;
        }
    }

    private void newPage(String title) throws IOException {
        closePage();
        PDPage page = new PDPage(PDRectangle.LETTER);
        doc.addPage(page);
        pageNo++;
        out = new PDPageContentStream(doc, page);
        y = page.getMediaBox().getHeight() - MARGIN;
        if (header) {
            text(bold, 9, MARGIN, y, "Corvella 2024");
            textRight(font, 9, PDRectangle.LETTER.getWidth() - MARGIN, y, "Page " + pageNo);
            y -= ROW;
        }
        text(bold, 14, MARGIN, y, title);
        y -= 1.5f * ROW;
    }

    private void closePage() throws IOException {
        if (out != null) {
            out.close();
            out = null;
        }
    }

    private void writeEmpty(String name) throws IOException {
        newPage(name);
        text(font, 10, MARGIN, y, "No form to print.");
    }

    private void writeForm(String person, Element form) throws IOException {
        String title = form.getAttribute("title");
        newPage(title);
        text(font, 10, MARGIN, y, person);
        y -= 1.5f * ROW;
        float width = PDRectangle.LETTER.getWidth();
        float lineBox = 56f;
        float amountBox = 110f;
        NodeList children = form.getChildNodes();
        for (int i = 0; i < children.getLength(); i++) {
            if (!(children.item(i) instanceof Element))
                continue;
            Element e = (Element) children.item(i);
            if (y < MARGIN + ROW) {
                newPage(title + " (continued)");
            }
            if ("section".equals(e.getTagName())) {
                y -= 0.5f * ROW;
                text(bold, 10, MARGIN, y, e.getAttribute("title"));
                y -= ROW;
                continue;
            }
            if (!"line".equals(e.getTagName()))
                continue;
            String no = e.getAttribute("no");
            String value = e.getAttribute("value");
            // label, then the CRA line in its box, then the amount in its box
            text(font, 9, MARGIN, y, fit(e.getAttribute("label"), width - 2 * MARGIN - lineBox - amountBox - 16));
            float lx = width - MARGIN - amountBox - lineBox - 4;
            float ax = width - MARGIN - amountBox;
            out.setLineWidth(0.5f);
            if (!no.isEmpty()) {
                out.addRect(lx, y - 4, lineBox, ROW - 2);
                text(font, 8, lx + 4, y, no);
            }
            out.addRect(ax, y - 4, amountBox, ROW - 2);
            out.stroke();
            textRight(font, 9, ax + amountBox - 4, y, value);
            y -= ROW;
        }
    }

    private String fit(String s, float room) throws IOException {
        String t = s;
        while (!t.isEmpty() && width(font, 9, t) > room)
            t = t.substring(0, t.length() - 1);
        return t.length() < s.length() && t.length() > 1 ? t.substring(0, t.length() - 1) + "\u2026" : t;
    }

    private float width(PDFont f, float size, String s) throws IOException {
        return f.getStringWidth(printable(f, s)) / 1000f * size;
    }

    // The standard fonts hold only Latin-1 letters; others print as "?".
    private String printable(PDFont f, String s) {
        if (f instanceof PDType0Font)
            return s;
        StringBuilder b = new StringBuilder();
        for (char c : s.toCharArray())
            b.append(c >= 32 && c < 256 ? c : '?');
        return b.toString();
    }

    private void text(PDFont f, float size, float x, float ty, String s) throws IOException {
        out.beginText();
        out.setFont(f, size);
        out.newLineAtOffset(x, ty);
        out.showText(printable(f, s));
        out.endText();
    }

    private void textRight(PDFont f, float size, float right, float ty, String s) throws IOException {
        text(f, size, right - width(f, size, s), ty, s);
    }

    // --- test hooks -----------------------------------------------------------

    private static void log(String line) {
        String file = System.getenv("CORVELLA_ENGINE_LOG");
        if (file == null || file.isEmpty())
            return;
        try {
            Files.write(Paths.get(file), (line + "\n").getBytes(StandardCharsets.UTF_8),
                        StandardOpenOption.CREATE, StandardOpenOption.APPEND);
        } catch (IOException e) {
            System.err.println("print engine log: " + e.getMessage());
        }
    }

    private static List<String> controlLines() {
        String file = System.getenv("CORVELLA_ENGINE_CONTROL");
        if (file == null || file.isEmpty())
            return new ArrayList<>();
        try {
            return Files.readAllLines(Paths.get(file), StandardCharsets.UTF_8);
        } catch (IOException e) {
            return new ArrayList<>();
        }
    }

    private static String controlValue(String key) {
        String found = null;
        for (String l : controlLines())
            if (l.startsWith(key + "="))
                found = l.substring(key.length() + 1).trim();
        return found;
    }

    private static void control(String call) {
        String t = controlValue("throw");
        if (call.equals(t))
            throw new IllegalStateException("engine fault in " + call);
    }
}
