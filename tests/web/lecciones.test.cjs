// Lessons in the page. For each program: a session's lesson downloaded
// by Ctrl+S is the very file the program saves on the terminal; the page
// keeps it across a reload, shares it by a link, opens it from ?leccion=
// and from the file chooser (Ctrl+O, undone by one Alt+Backspace), each
// time with the cells the terminal's program shows when it starts with
// that file; Ctrl+E downloads the screen three ways. And what is refused:
// a lesson with a bad line, a broken link, a path out of the page's
// folder; a storage that keeps nothing; "Empezar de nuevo" forgets.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const c = require('./comun.cjs');

// arboles's clock (row 25, columns 2 to 9) runs on its own in the page.
const RELOJ = new Set([2, 3, 4, 5, 6, 7, 8, 9].map((x) => x + ',25'));
const IGNORA = {arboles: RELOJ, campos: new Set(), colas: new Set()};
const FILA_25 = new Set(Array.from({length: 80}, (_, i) => i + 1 + ',25'));

// The file `nombre` once the browser has downloaded it into `carpeta`
// (the picture is made while the page goes on, a little later).
async function descargado(carpeta, nombre) {
  const f = path.join(carpeta, nombre);
  for (let i = 0; i < 1200; ++i) {
    if (fs.existsSync(f) && !fs.existsSync(f + '.crdownload')) return fs.readFileSync(f);
    await new Promise((r) => setTimeout(r, 25));
  }
  throw new Error(`${nombre} was not downloaded: ${fs.readdirSync(carpeta).join(', ')}`);
}

const fila = (p, y) => p.evaluate((n) => document.getElementById('texto').children[n - 1].textContent, y);
const texto = (p) => p.evaluate(() => [...document.getElementById('texto').children].map((f) => f.textContent).join('\n'));

function igual(p, esperado, que, ignora) {
  return c.estado(p).then((e) => assert.strictEqual(c.diferencia(esperado, e.celdas, ignora), '', que));
}

test('lessons in the page', async (t) => {
  const {srv, url} = await c.sirve();
  const b = await c.navegador();
  const carpeta = fs.mkdtempSync(path.join(os.tmpdir(), 'ventanas-lecciones-'));
  const ctx = await b.createBrowserContext({downloadBehavior: {policy: 'allow', downloadPath: carpeta}});
  await ctx.overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  try {
    for (const programa of ['colas', 'campos', 'arboles']) {
      await t.test(programa, async (t) => {
        const pasos = c.sesiones(programa).leccion;
        const sesion = c.headless(programa, 'leccion');
        const vacio = c.headless(programa, '-').pasos[0];
        const archivo = path.join(carpeta, programa + '.leccion');
        let abierto;  // the terminal's program started with the file

        const p = await c.abre(ctx, url, programa);
        for (const s of pasos) await c.paso(p, s);
        await c.paso(p, 'tecla Ctrl+KeyS');
        const guardado = (await descargado(carpeta, programa + '.leccion')).toString('utf8');
        assert.strictEqual(guardado, sesion.leccion, 'the file the terminal saves');
        assert.match(await fila(p, 25), new RegExp(`Leccion descargada como ${programa}\\.leccion`));
        abierto = c.headless(programa, '-', archivo).pasos[0];

        await t.test('kept across a reload', async () => {
          await p.reload();
          await c.enCalma(p);
          await igual(p, abierto, 'the reloaded page', IGNORA[programa]);
        });

        let enlace;
        await t.test('Compartir copies a link that opens it', async () => {
          await p.click('#compartir');
          await p.waitForFunction(() => document.getElementById('estado').textContent !== '');
          assert.strictEqual((await c.estado(p)).pie, 'Enlace copiado.');
          enlace = p.url();
          assert.match(enlace, new RegExp(`/${programa}\\.html#leccion=[zt][A-Za-z0-9_-]+$`));
          assert.strictEqual(await p.evaluate(() => navigator.clipboard.readText()), enlace);
          t.diagnostic(`${programa}: a link of ${guardado.length} bytes of lesson is ` +
                       `${enlace.length - enlace.indexOf('#')} characters after the page's address`);
          const q = await c.abre(ctx, url, programa, {tras: enlace.slice(enlace.indexOf('#'))});
          await igual(q, abierto, 'the page the link opened', IGNORA[programa]);
          assert.ok(!q.url().includes('#'), 'the address gave its lesson up');
          await q.close();
          // The lesson changed: the address no longer holds it.
          await c.paso(p, 'tecla Alt+Backspace');
          assert.ok(!p.url().includes('#'), p.url());
          assert.deepStrictEqual(p.errores, []);
        });
        await p.close();

        await t.test('?leccion= opens a file beside the page', async () => {
          srv.extra['/cursos/' + programa + '.leccion'] = guardado;
          const q = await c.abre(ctx, url, programa, {tras: `?leccion=cursos/${programa}.leccion`});
          await igual(q, abierto, 'the page ?leccion= opened', IGNORA[programa]);
          await q.close();
        });

        await t.test('Ctrl+O opens a file from the disk, one undo brings back what was there', async () => {
          const q = await c.abre(ctx, url, programa);
          // The chooser opens for the page that has the focus.
          await q.bringToFront();
          // Nothing chosen, from the button: nothing changes.
          const [ninguno] = await Promise.all([q.waitForFileChooser(), q.click('#leccion button[data-tecla="o"]')]);
          await ninguno.accept([]);
          await c.enCalma(q);
          await igual(q, vacio, 'nothing chosen', IGNORA[programa]);
          const elige = q.waitForFileChooser();
          await q.keyboard.down('Control');
          await q.keyboard.press('KeyO');
          await q.keyboard.up('Control');
          await (await elige).accept([archivo]);
          await c.enCalma(q);
          await igual(q, abierto, 'the page Ctrl+O opened', FILA_25);
          const registros = guardado.trim().split('\n').length - 1;
          assert.match(await fila(q, 25), new RegExp(`Leccion abierta: ${programa}\\.leccion \\(${registros} registros\\)`));
          // The lesson opened is in the browser's storage, and once undone
          // the empty one that was there; colas and campos show their start
          // again (arboles's lists stay open, empty, as on the terminal).
          const kept = () => q.evaluate((k) => localStorage.getItem(k), `ventanas.${programa}.sesion`);
          assert.strictEqual(await kept(), guardado);
          await c.paso(q, 'tecla Alt+Backspace');
          assert.strictEqual(await kept(), `${programa} leccion 1\n`);
          if (programa !== 'arboles') await igual(q, vacio, 'undone', IGNORA[programa]);
          assert.deepStrictEqual(q.errores, []);
          await q.close();
        });

        await t.test('Ctrl+E downloads the screen as text, HTML and a picture', async () => {
          const q = await c.abre(ctx, url, programa);
          const pantalla = await texto(q);
          await c.paso(q, 'tecla Ctrl+KeyE');
          const aviso = await fila(q, 25);
          const m = aviso.match(new RegExp(`Pantalla descargada: (${programa}-2000010\\d-\\d{6})\\.txt, \\.html y \\.png`));
          assert.ok(m, aviso);
          const txt = (await descargado(carpeta, m[1] + '.txt')).toString('utf8');
          // Rows 1 to 24 (row 25 has the notice now, and arboles's clock).
          const filas = (s) => s.split('\n').slice(0, 24).map((f) => f.trimEnd());
          assert.deepStrictEqual(filas(txt), filas(pantalla), 'the text is the screen\'s');
          const html = (await descargado(carpeta, m[1] + '.html')).toString('utf8');
          assert.match(html, /^<!DOCTYPE html>|^<!doctype html>/i);
          const png = await descargado(carpeta, m[1] + '.png');
          assert.strictEqual(png.subarray(1, 4).toString(), 'PNG');
          assert.deepStrictEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [640, 400]);
          await q.close();
        });
      });
    }

    await t.test('a lesson with a bad line is refused whole, and the program starts empty', async () => {
      const vacio = c.headless('colas', '-').pasos[0];
      srv.extra['/mala.leccion'] = '# dos lineas\ncolas leccion 1\ninsertar 1 3\nextraer 2\n';
      const p = await c.abre(ctx, url, 'colas', {tras: '?leccion=mala.leccion'});
      const caja = await texto(p);
      for (const l of ['No se abrio la leccion', 'mala.leccion', 'linea 4: la caja 2 esta vacia',
                       'Nada de ella se ha hecho.']) assert.ok(caja.includes(l), l + '\n' + caja);
      await c.paso(p, 'tecla Enter');
      await igual(p, vacio, 'an empty start', new Set());
      assert.ok(!p.url().includes('leccion'), p.url());
      await p.close();
    });

    await t.test('a broken link and a path out of the page\'s folder are refused', async () => {
      const casos = [
        ['#leccion=t!!!', '(enlace)', 'el enlace esta cortado o no es de una leccion'],
        ['#leccion=z' + 'A'.repeat(64), '(enlace)', 'el enlace esta cortado o no es de una leccion'],
        ['?leccion=../secreto.leccion', '../secreto.leccion', 'solo se abre un archivo de la carpeta de la pagina'],
        ['?leccion=no-hay.leccion', 'no-hay.leccion', 'no existe'],
      ];
      for (const [tras, nombre, por] of casos) {
        const p = await c.abre(ctx, url, 'colas', {tras});
        const caja = await texto(p);
        assert.ok(caja.includes(nombre) && caja.includes(por), tras + '\n' + caja);
        await p.close();
      }
      // What ?leccion= may name: plain names in the page's folder or below.
      const p = await c.abre(ctx, url, 'colas');
      const rutas = await p.evaluate(() => [
        'a.leccion', 'curso/tema 1/b.leccion', 'c%41.leccion',
        '../a.leccion', 'x/../../a.leccion', '/a.leccion', '//otro.example/a.leccion',
        'http://otro.example/a.leccion', 'javascript:alert(1)', 'data:text/plain,a', 'a\\..\\b',
        'a?b=1', 'a#b', '%2e%2e/a.leccion', './a.leccion', '', 'a'.repeat(256),
      ].map((r) => [r, Lecciones.ruta(r) && Lecciones.ruta(r).pathname]));
      const carpetaSitio = new URL(url).pathname;
      for (const [r, donde] of rutas.slice(0, 2)) assert.strictEqual(donde.startsWith(carpetaSitio), true, r);
      for (const [r, donde] of rutas.slice(2)) assert.strictEqual(donde, null, r);
      assert.ok(!srv.pedidos.some((q) => q.includes('secreto')), 'no such file was asked for');
      await p.close();
    });

    await t.test('a storage that keeps nothing is said once, and the program goes on', async () => {
      const p = await ctx.newPage();
      await p.evaluateOnNewDocument(() => {
        Storage.prototype.setItem = () => {
          throw new DOMException('lleno', 'QuotaExceededError');
        };
      });
      await p.goto(url + 'colas.html');
      await c.enCalma(p);
      for (const s of ['tecla Alt+Digit1', 'tecla Digit3']) await c.paso(p, s);
      const dicho = (await c.estado(p)).pie;
      assert.match(dicho, /^La lección no se guarda en este navegador \(el almacenamiento del navegador esta lleno\)/);
      await p.evaluate(() => {
        document.getElementById('estado').textContent = '';
      });
      for (const s of ['tecla Alt+Digit1', 'tecla Digit2', 'tecla Alt+KeyX']) await c.paso(p, s);
      const e = await c.estado(p);
      assert.strictEqual(e.pie, '', 'said once');
      assert.match(e.despedida, /La sesion no se pudo guardar en el navegador: el almacenamiento del navegador esta lleno\./);
      await p.close();
    });

    await t.test('"Empezar de nuevo" starts without the lesson kept', async () => {
      const vacio = c.headless('colas', '-').pasos[0];
      const p = await c.abre(ctx, url, 'colas');
      for (const s of ['tecla Alt+Digit1', 'tecla Digit3', 'tecla Alt+KeyX']) await c.paso(p, s);
      await p.click('#otra');
      await c.enCalma(p);
      await igual(p, vacio, 'started again', new Set());
      await p.reload();
      await c.enCalma(p);
      await igual(p, vacio, 'and reloaded', new Set());
      await p.close();
    });
  } finally {
    await ctx.close();
    await b.close();
    srv.close();
    fs.rmSync(carpeta, {recursive: true, force: true});
  }
});
